/*
 * Plain and repeated replacement of every occurrence of one text inside another.
 */
#include "lexicon/TextReplace.h"

namespace rindo {

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement)
{
    // An empty find would match everywhere without advancing, so the text comes back unchanged.
    if (find.empty())
        return text;
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(find, pos)) != std::string::npos; pos = hit + find.size()) {
        out.append(text, pos, hit - pos);
        out += replacement;
    }
    out.append(text, pos);
    return out;
}

std::string ReplaceAllRepeated(const std::string& text, const std::string& find, const std::string& replacement)
{
    if (find.empty() || replacement.find(find) != std::string::npos)
        return ReplaceAll(text, find, replacement);
    std::string out = text;
    // Searching again from hit rescans the replacement itself, so "a    b" with two blanks
    // replaced by one becomes "a b".
    for (size_t hit = out.find(find); hit != std::string::npos; hit = out.find(find, hit))
        out.replace(hit, find.size(), replacement);
    return out;
}

} // namespace rindo
