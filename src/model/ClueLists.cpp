/*
 * Builds the clue lists from the grid's letter squares. Numbered word starts go into the across
 * and down lists; starts left out of numbering go into the Italian row and column lists and into a
 * word list of "length label|word" entries kept sorted by length, then alphabetically. Later steps
 * relabel or shuffle the Italian lists, add extra words, shuffle the word list within lengths and
 * turn its labels into plain numbers; a fresh TClueRandom per build makes every shuffle repeat.
 */
#include "model/Rindo.h"

#include "base/LetterTables.h"

#include <algorithm>
#include <cstdio>

namespace rindo {

namespace {

// The program's own generator, so that a puzzle always shuffles the same way.
class TClueRandom {
public:
    // Scales the 32-bit state into 0..n-1 with the high half of a 64-bit product; from the
    // starting state the first call sets state 1, so Below(10) gives 0.
    uint32_t Below(uint32_t n)
    {
        state_ = state_ * 134775813u + 1u;
        return uint32_t((uint64_t(state_) * n) >> 32);
    }

private:
    uint32_t state_ = 0;
};

// Cuts at the first '{' and then the first '|', drops one trailing space and applies the case and
// full-stop settings: "big cat {LION}" becomes "big cat", or "Big cat." with CapitalInitial and
// FullStop.
std::string FormatDefinition(const TRindo& rindo, std::string t)
{
    if (size_t brace = t.find('{'); brace != std::string::npos)
        t.erase(brace);
    if (size_t bar = t.find('|'); bar != std::string::npos)
        t.erase(bar);
    if (!t.empty() && t.back() == ' ')
        t.pop_back();
    if (rindo.CapitalInitial && !t.empty())
        t = ToUpperLetters(t.substr(0, 1)) + t.substr(1);
    if (rindo.AllCapitals)
        t = ToUpperLetters(t);
    if (rindo.FullStop && !t.empty() && t.back() != '.' && t.back() != '!' && t.back() != '?')
        t += '.';
    return t;
}

// Eight zero-padded digits make text order equal number order: 5 gives "00000005", which sorts
// before "00000012".
std::string LengthLabel(size_t length)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%08zu", length);
    return digits;
}

// The word-list entry of a word read from the grid: a word written between
// "{" and "}" in its definition stands in for the grid letters.
std::string WordEntry(const std::string& gridWord, const std::string& definition)
{
    // The label counts the grid letters even when a braced word replaces them: grid "LION" with
    // "big cat {lions}" gives "00000004|lions"; without a '}', the rest of the definition is
    // taken.
    std::string word = gridWord;
    if (size_t brace = definition.find('{'); brace != std::string::npos) {
        word = definition.substr(brace + 1);
        if (size_t close = word.find('}'); close != std::string::npos)
            word.erase(close);
    }
    return LengthLabel(gridWord.size()) + "|" + word;
}

// Word-list entries are "length label|word": by length, then alphabetically.
bool EntryLess(const std::string& a, const std::string& b)
{
    const size_t labelA = a.find('|'), labelB = b.find('|');
    if (const int byLength = a.compare(0, labelA, b, 0, labelB); byLength != 0)
        return byLength < 0;
    return AlphabeticalLess(std::string_view(a).substr(labelA + 1), std::string_view(b).substr(labelB + 1));
}

void AddSorted(std::vector<std::string>& list, std::string entry)
{
    // upper_bound places an entry after those it ties with, so ties keep their insertion order.
    list.insert(std::upper_bound(list.begin(), list.end(), entry, EntryLess), std::move(entry));
}

std::string WithoutLabel(const std::string& entry)
{
    const size_t bar = entry.find('|');
    return bar == std::string::npos ? entry : entry.substr(bar + 1);
}

void MoveToEnd(std::vector<std::string>& list, size_t index)
{
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
}

// Italian row or column list by its mode: 0 plain, 1 labelled, 2 plain and shuffled.
void ApplyItalianMode(std::vector<std::string>& list, int mode, int labelStyle, TClueRandom& random)
{
    // Labelled mode swaps the row or column number for a label and keeps the '|' and definition:
    // with labelStyle 0, row 3 becomes "C|" followed by the definition.
    if (mode == 1) {
        for (std::string& entry : list) {
            const size_t bar = entry.find('|');
            entry = TRindo::LabelText(labelStyle != 0, std::stoi(entry.substr(0, bar))) + entry.substr(bar);
        }
        return;
    }
    // Any other mode leaves the entries labelled as they are.
    if (mode != 0 && mode != 2)
        return;
    for (std::string& entry : list)
        entry = WithoutLabel(entry);
    if (mode == 2 && !list.empty()) {
        const uint32_t count = uint32_t(list.size());
        const uint32_t moves = count * 2 + random.Below(10);
        for (uint32_t i = 0; i < moves; ++i)
            MoveToEnd(list, random.Below(count));
    }
}

// Exchanges random pairs of the same length, so words stay grouped by length.
void ShuffleWithinLengths(std::vector<std::string>& list, TClueRandom& random)
{
    const uint32_t count = uint32_t(list.size());
    // A pair is exchanged only when both carry the same eight-digit length label; the list is
    // sorted by length, so each length's block stays in place.
    const uint32_t swaps = count * 2 + random.Below(10) + 200;
    for (uint32_t i = 0; i < swaps; ++i) {
        const uint32_t a = random.Below(count);
        const uint32_t b = random.Below(count);
        if (list[a].compare(0, 8, list[b], 0, 8) == 0)
            std::swap(list[a], list[b]);
    }
}

} // namespace

std::string TRindo::FormatAcrossDefinition(int x, int y) const
{
    const TNBetu* square = Letter(x, y);
    return square ? FormatDefinition(*this, square->AcrossDefinition) : std::string();
}

std::string TRindo::FormatDownDefinition(int x, int y) const
{
    const TNBetu* square = Letter(x, y);
    return square ? FormatDefinition(*this, square->DownDefinition) : std::string();
}

std::string TRindo::LabelText(bool useNumbers, int n)
{
    if (useNumbers)
        return std::to_string(n);
    // Letter labels run from A for 1 to Z for 26; n below 1 gives an empty label.
    if (n < 1)
        return {};
    static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string label;
    for (int value = n - 1;; value /= 26) {
        label.insert(label.begin(), Digits[value % 26]);
        if (value < 26)
            break;
    }
    return label;
}

void TRindo::BuildClueLists()
{
    TClueRandom random;
    TitleLines.clear();
    IntroLines.clear();
    WordList.clear();
    WordListKeepSorted = true;
    ItalianAcross.clear();
    ItalianDown.clear();
    AcrossList.clear();
    DownList.clear();

    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const TNBetu* square = Letter(x, y);
            if (!square)
                continue;
            // -1 marks a start left out of numbering; any other number, 0 included, sends the
            // definition to the numbered lists.
            if (square->Number != -1) {
                const std::string number = std::to_string(square->Number) + "|";
                if (square->AcrossStart)
                    AcrossList.push_back(number + FormatAcrossDefinition(x, y));
                if (square->DownStart)
                    DownList.push_back(number + FormatDownDefinition(x, y));
            } else if (square->AcrossStart) {
                ItalianAcross.push_back(std::to_string(y + 1) + "|" + FormatAcrossDefinition(x, y));
                AddSorted(WordList, WordEntry(ReadAcrossWord(x, y), square->AcrossDefinition));
            }
        }
    // A second, column-by-column pass orders the down list of excluded starts by column and then
    // by row, labelled with the 1-based column.
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) {
            const TNBetu* square = Letter(x, y);
            if (square && square->Number == -1 && square->DownStart) {
                ItalianDown.push_back(std::to_string(x + 1) + "|" + FormatDownDefinition(x, y));
                AddSorted(WordList, WordEntry(ReadDownWord(x, y), square->DownDefinition));
            }
        }

    if (TypeItalian) {
        if (ItalianCombined) {
            ItalianAll.clear();
            // Across entries come first, then down entries, both without their row or column
            // labels.
            for (const auto* list : {&ItalianAcross, &ItalianDown})
                for (const std::string& entry : *list)
                    ItalianAll.push_back(WithoutLabel(entry));
        } else {
            ApplyItalianMode(ItalianAcross, ItalianAcrossMode, RowLabelStyle, random);
            ApplyItalianMode(ItalianDown, ItalianDownMode, ColumnLabelStyle, random);
        }
    }

    if (TypeWordList) {
        size_t start = 0;
        while (start < WordListExtra.size()) {
            size_t end = WordListExtra.find(' ', start);
            if (end == std::string::npos)
                end = WordListExtra.size();
            // Consecutive spaces give empty pieces, which are skipped.
            if (end > start) {
                const std::string word = WordListExtra.substr(start, end - start);
                AddSorted(WordList, LengthLabel(word.size()) + "|" + word);
            }
            start = end + 1;
        }
        WordListKeepSorted = false;
        if (!WordListSorted && !WordList.empty())
            ShuffleWithinLengths(WordList, random);
        for (std::string& entry : WordList) {
            const size_t bar = entry.find('|');
            const std::string word = entry.substr(bar + 1);
            // After sorting and shuffling the padded label becomes a plain number: "00000004|lion"
            // becomes "4|lion", or "4|LION" with WordListCapitals.
            entry = std::to_string(std::stoul(entry.substr(0, bar))) + "|" +
                    (WordListCapitals ? ToUpperLetters(word) : word);
        }
    }
}

} // namespace rindo
