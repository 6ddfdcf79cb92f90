#include "fill/FillDefinition.h"

#include "fill/FitHeadword.h"
#include "lexicon/GDB.h"

namespace rindo {

namespace {

// "‹" and "›" in code page 1250.
constexpr char NameOpen = '\x8B';
constexpr char NameClose = '\x9B';

// The entry's text for a word that is only part of its headword: the definition
// with the rest of the headword in parentheses, then the word as the headword
// spells it in braces.
std::string PartWordText(const std::string& entry, const std::string& word)
{
    const size_t open = entry.find('{');
    const std::string definition = entry.substr(0, open);
    std::string headword;
    if (open != std::string::npos) {
        const size_t close = entry.find('}', open);
        headword = entry.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    const TFittedHeadword fit = FitHeadwordToWord(headword, word);
    std::string text;
    const size_t bar = definition.find('|');
    if (definition.empty() || definition.front() == '|')
        text = fit.rest + "|" + definition;
    else if (bar == std::string::npos)
        text = definition + " (" + fit.rest + ")";
    else
        text = definition.substr(0, bar) + " (" + fit.rest + ")" + definition.substr(bar);
    return text + "{" + fit.word + "}";
}

} // namespace

std::string FormatFillDefinition(TGDB& gdb, int lexicon, uint32_t offset, const std::string& word, int difficulty,
                                 bool wholeHeadword)
{
    const std::string entry = gdb.ReadLexiconEntry(lexicon, offset);
    std::string text = wholeHeadword ? entry : PartWordText(entry, word);
    if (difficulty != 10)
        text += "[" + std::to_string(difficulty) + "]";
    return text + NameOpen + gdb.NameOf(lexicon) + NameClose;
}

} // namespace rindo
