/*
 * Converts MyThes thesaurus text into import lines. The text is split into lines once. Each head
 * line "headword|count" is followed by its count sense lines, which SenseText reduces to synonym
 * lists. Only after that is the headword checked, so a rejected headword's senses are still
 * consumed. Headwords are kept once per lowered code page 1250 form.
 */
#include "lexicon/Thesaurus.h"

#include "base/Cp1250.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <vector>

namespace rindo {

namespace {

// The code page 1250 letters of Hungarian, lower case.
constexpr std::string_view HungarianLetters = "abcdefghijklmnopqrstuvwxyz\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB";
constexpr std::string_view Reserved = "{}[]|\t";

unsigned char Lower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // the accented capitals of code page 1250
        return c + 0x20;
    return c;
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return char(Lower((unsigned char)c)); });
    return text;
}

// Capitals are lowered first, so both cases of every listed letter count.
bool IsLetter(char c) { return HungarianLetters.find(char(Lower((unsigned char)c))) != std::string_view::npos; }

bool IsHeadword(std::string_view utf8)
{
    bool exact = false;
    const std::string text = Utf8ToCp1250(utf8, &exact);
    // A headword is rejected when code page 1250 cannot hold it exactly, when it is empty, or when
    // it does not begin with a letter.
    if (!exact || text.empty() || !IsLetter(text[0]))
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter(c) || std::string_view(" .'-").find(c) != std::string_view::npos; });
}

bool Storable(std::string_view utf8)
{
    return FirstUnmappable(utf8) == 0 && utf8.find_first_of(Reserved) == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text)
{
    // Cuts blanks, tabs and line ends from both ends; an empty or all-blank text gives an empty
    // view.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Always yields at least one part: an empty text gives one empty part, and a trailing
    // separator gives a trailing empty part.
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool IsDate(std::string_view text) // "MM-DD"
{
    auto digit = [&text](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The size is checked first, so the digit tests only index within the five characters.
    return text.size() == 5 && text[2] == '-' && digit(0) && digit(1) && digit(3) && digit(4);
}

template <typename T>
void AddOnce(std::vector<T>& list, T item)
{
    // A linear search keeps the first occurrence in its original place.
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

// The definition line of one sense; empty when nothing of it can be kept.
std::string SenseText(const std::vector<std::string_view>& fields, std::string_view headword)
{
    if (fields[0] == "(n\xC3\xA9vnap)") { // "(névnap)": the date and the names of that day
        const std::string_view date = fields.size() > 1 ? Trimmed(fields[1]) : std::string_view{};
        return IsDate(date) ? "n\xC3\xA9vnap: " + std::string(date) : std::string{};
    }
    std::vector<std::string_view> kept;
    // Fields after the marker are trimmed. Empty ones, the headword itself (compared byte for
    // byte), unstorable ones and repeats are dropped, and the rest are joined with ", ".
    for (size_t i = 1; i < fields.size(); ++i)
        if (const std::string_view word = Trimmed(fields[i]); !word.empty() && word != headword && Storable(word))
            AddOnce(kept, word);
    std::string text;
    for (const std::string_view word : kept)
        text.append(text.empty() ? "" : ", ").append(word);
    return text;
}

} // namespace

TThesaurusImport ThesaurusToImport(std::string_view thesaurus)
{
    const std::vector<std::string_view> lines = Split(thesaurus, '\n');
    TThesaurusImport result;
    result.text = "\xEF\xBB\xBF";
    std::set<std::string> seen;
    size_t i = 1; // the first line names the encoding
    while (i < lines.size()) {
        const std::string_view head = Trimmed(lines[i++]);
        const size_t bar = head.rfind('|');
        if (bar == std::string_view::npos)
            continue;
        const std::string_view countText = head.substr(bar + 1);
        size_t count = 0;
        const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
        // The count must be the whole text after the last bar. Anything else, even a blank, skips
        // this line, and the lines after it are then read as head lines.
        if (error != std::errc() || end != countText.data() + countText.size())
            continue;
        const std::string_view headword = Trimmed(head.substr(0, bar));
        std::vector<std::string> definition;
        // The inner min keeps i + count from overflowing, and a count larger than the lines left
        // stops at the end of the text.
        for (const size_t last = std::min(lines.size(), i + std::min(count, lines.size())); i < last; ++i) {
            const std::vector<std::string_view> fields = Split(Trimmed(lines[i]), '|');
            if (fields.size() > 1)
                if (std::string sense = SenseText(fields, headword); !sense.empty())
                    AddOnce(definition, std::move(sense));
        }
        // The duplicate set is only touched for valid headwords. "Alma" after "alma" counts as
        // skipped, and the first spelling is the one written out.
        if (!IsHeadword(headword) || !seen.insert(Lowered(Utf8ToCp1250(headword))).second) {
            ++result.skipped;
            continue;
        }
        result.text.append(headword).append("\t");
        for (size_t d = 0; d < definition.size(); ++d)
            result.text.append(d ? "|" : "").append(definition[d]);
        // A headword with no kept sense still gets a line, with an empty definition between its
        // tabs.
        result.text.append("\t\n");
        ++result.headwords;
    }
    return result;
}

} // namespace rindo
