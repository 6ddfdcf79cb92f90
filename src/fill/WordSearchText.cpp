/*
 * Reads and writes a word's stored definition text: SplitStoredDefinition peels off the headword,
 * lexicon name and difficulty pairs with TakePair and turns the remaining "|" into line breaks,
 * while PlacedDefinition builds the same layout from edited lines.
 */
#include "fill/WordSearchText.h"

#include "lexicon/TextReplace.h"

#include <charconv>

namespace rindo {

namespace {

// "‹" and "›" in code page 1250.
constexpr char NameOpen = '\x8B';
constexpr char NameClose = '\x9B';

// Removes the first open ... close pair from text, when open comes first, and
// returns what it enclosed.
bool TakePair(std::string& text, char open, char close, std::string& inside)
{
    const size_t from = text.find(open);
    const size_t to = text.find(close);
    if (from == std::string::npos || to == std::string::npos || to < from)
        return false;
    inside = text.substr(from + 1, to - from - 1);
    text.erase(from, to - from + 1);
    return true;
}

std::string WithoutBars(const std::string& line)
{
    return ReplaceAll(line, "|", "");
}

} // namespace

TStoredDefinition SplitStoredDefinition(const std::string& text, const std::string& word)
{
    TStoredDefinition out;
    out.headword = word;
    std::string rest = text;
    TakePair(rest, '{', '}', out.headword);
    TakePair(rest, NameOpen, NameClose, out.lexicon);
    if (std::string number; TakePair(rest, '[', ']', number)) {
        // Stays 10 on any parse failure or out-of-range value: "12", "x" and "" all give none.
        int d = 10;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), d);
        out.difficulty = ec == std::errc() && end == number.data() + number.size() && d >= 0 && d <= 9 ? d : 10;
    }
    out.definition = ReplaceAll(rest, "|", "\r\n");
    return out;
}

std::string PlacedDefinition(const std::vector<std::string>& lines, const std::string& rest, const std::string& spelled,
                             int difficulty, const std::string& lexicon)
{
    std::string text = lines.empty() ? std::string() : WithoutBars(lines.front());
    // The headword goes after the first definition line and before the others: lines {"A","B"},
    // rest "... X" and spelled "KUTYA" give "A (... X){KUTYA}|B".
    text += rest.empty() ? "{" : " (" + rest + "){";
    text += spelled + "}";
    for (size_t i = 1; i < lines.size(); ++i)
        text += "|" + WithoutBars(lines[i]);
    if (difficulty != 10)
        text += "[" + std::to_string(difficulty) + "]";
    if (!lexicon.empty())
        text += NameOpen + lexicon + NameClose;
    return text;
}

} // namespace rindo
