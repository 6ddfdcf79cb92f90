/*
 * Builds the plain texts that the exports share: a title flattened to one line, a definition list
 * joined under its labels, the title and introduction read from the print page items, and the
 * tests for which lists a puzzle has.
 */
#include "export/DefinitionText.h"

#include "model/Rindo.h"

namespace rindo {

std::string FlattenTitle(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '#')
            c = ' ';
        // Checked after '#' became a blank, so a blank that follows a blank is dropped: "A # B"
        // gives 'A', ' ', then the '#' turned blank is skipped, the next ' ' is skipped, then 'B',
        // which makes "A B". A leading blank stays because out is still empty.
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    return out;
}

std::string JoinDefinitions(const std::vector<std::string>& list, const std::string& prefix,
                            const std::string& separator, const std::string& suffix,
                            const std::function<std::string(const std::string&)>& convert)
{
    std::string result;
    // A start value that a converted label is not expected to match, so the first entry opens a
    // label, even an empty one.
    std::string lastLabel = "__";
    // Kept between items: an entry without '|' reuses the previous entry's label and is joined to
    // it by separator.
    std::string label;
    for (const std::string& item : list) {
        std::string entry = item;
        if (const size_t bar = item.find('|'); bar != std::string::npos) {
            label = convert(item.substr(0, bar));
            entry = item.substr(bar + 1);
        }
        if (label != lastLabel) {
            result += prefix + label + suffix;
            lastLabel = label;
        } else {
            result += separator;
        }
        result += convert(entry);
    }
    return result;
}

std::string JoinDefinitions(const std::vector<std::string>& list, const std::string& prefix,
                            const std::string& separator, const std::string& suffix)
{
    return JoinDefinitions(list, prefix, separator, suffix, [](const std::string& s) { return s; });
}

// TitleItem and IntroItem count from 1, while PageItems is indexed from 0.
const std::string& PuzzleTitle(const TRindo& rindo) { return rindo.PageItems[TitleItem - 1].Text; }
const std::string& PuzzleIntroduction(const TRindo& rindo) { return rindo.PageItems[IntroItem - 1].Text; }

bool HasNumberedLists(const TRindo& rindo)
{
    return rindo.TypeGeneral && (!rindo.AcrossList.empty() || !rindo.DownList.empty());
}

bool HasItalianLists(const TRindo& rindo)
{
    if (!rindo.TypeItalian)
        return false;
    if (rindo.ItalianCombined)
        return !rindo.ItalianAll.empty();
    return !rindo.ItalianAcross.empty() || !rindo.ItalianDown.empty();
}

bool HasWordList(const TRindo& rindo) { return rindo.TypeWordList && !rindo.WordList.empty(); }

} // namespace rindo
