/*
 * Decides a definition search by plain substring tests: the whole search text in mode 0, otherwise
 * each space-separated word tallied into all-found and any-found flags.
 */
#include "lexicon/DefinitionMatch.h"

#include <vector>

namespace rindo {

namespace {

std::vector<std::string> SplitAtSpaces(const std::string& text)
{
    std::vector<std::string> words;
    size_t pos = 0;
    // Consecutive spaces yield empty words, which Found rejects, so in mode 1 "A  B" never
    // matches; an empty search text fails modes 1 and 2.
    for (size_t space; (space = text.find(' ', pos)) != std::string::npos; pos = space + 1)
        words.push_back(text.substr(pos, space - pos));
    words.push_back(text.substr(pos));
    return words;
}

bool Found(const std::string& entryText, const std::string& word)
{
    return !word.empty() && entryText.find(word) != std::string::npos;
}

} // namespace

bool DefinitionMatches(const std::string& entryText, const std::string& searchText, int mode)
{
    if (mode == 0)
        return entryText.find(searchText) != std::string::npos;
    const std::vector<std::string> words = SplitAtSpaces(searchText);
    bool all = true, any = false;
    for (const std::string& w : words) {
        const bool found = Found(entryText, w);
        all = all && found;
        any = any || found;
    }
    // Every mode other than 0 and 1 acts as mode 2.
    return mode == 1 ? all : any;
}

} // namespace rindo
