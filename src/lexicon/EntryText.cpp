/*
 * Builds and takes apart entry texts laid out as definition, "{" headword "}" and an optional "["
 * difficulty "]", normalises typed definitions and splits tab-separated import lines.
 */
#include "lexicon/EntryText.h"

#include "lexicon/TextReplace.h"

#include <algorithm>
#include <charconv>

namespace rindo {

namespace {

// The whole text as a decimal integer (an optional minus sign, then digits).
bool ParseDecimal(const std::string& text, int& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last)
        return false;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

} // namespace

std::string BuildEntryText(const std::string& headword, const std::string& definition, int difficulty)
{
    // "dog|cur", "KUTYA" and 3 give "dog|cur{KUTYA}[3]"; difficulty 10 adds no bracket.
    std::string text = definition + "{" + headword + "}";
    if (difficulty != 10)
        text += "[" + std::to_string(difficulty) + "]";
    return text;
}

bool EntryHasDefinition(const std::string& entryText)
{
    return !entryText.empty() && entryText[0] != '{' && entryText[0] != '|';
}

TEntryParts SplitEntryText(const std::string& entryText)
{
    TEntryParts parts;
    const size_t open = entryText.find('{');
    const size_t close = entryText.find('}');
    if (open != std::string::npos && close != std::string::npos && close > open)
        parts.headword = entryText.substr(open + 1, close - open - 1);
    // The definition is everything before the first "{", or the whole text when there is none.
    parts.definition = entryText.substr(0, open);
    const size_t bracket = entryText.find('[');
    if (bracket != std::string::npos) {
        const size_t end = entryText.find(']', bracket);
        int d = 0;
        // Without a "]" the number runs to the end of the text; "[12]" clamps to 9, "[-3]" to 0,
        // and "[x]" leaves 10.
        if (ParseDecimal(entryText.substr(bracket + 1, end == std::string::npos ? end : end - bracket - 1), d))
            parts.difficulty = std::clamp(d, 0, 9);
    }
    parts.hasDefinition = EntryHasDefinition(entryText);
    return parts;
}

bool ValidateEntryTexts(const std::string& headword, std::string& definition)
{
    // Bars are removed before line breaks turn into bars, so only the breaks end up as "|".
    definition = ReplaceAll(ReplaceAll(definition, "|", ""), "\r\n", "|");
    return definition.find_first_of("{}[]") == std::string::npos &&
           headword.find_first_of("{}|[]") == std::string::npos;
}

TImportLine ParseImportLine(const std::string& line)
{
    TImportLine out;
    const size_t tab = line.find('\t');
    out.headword = line.substr(0, tab);
    if (tab == std::string::npos)
        return out;
    std::string rest = line.substr(tab + 1);
    // With a single tab the part after it is read only as the difficulty: "KUTYA\t5" gives
    // difficulty 5 and no definition, "KUTYA\tdog" gives neither; no clamping happens here.
    if (const size_t second = rest.find('\t'); second != std::string::npos) {
        out.definition = rest.substr(0, second);
        rest = rest.substr(second + 1);
        rest = rest.substr(0, rest.find('\t'));
    }
    int d = 0;
    if (ParseDecimal(rest, d))
        out.difficulty = d;
    return out;
}

} // namespace rindo
