/*
 * Encodes a word record as one text line whose fixed 34-character tail carries the flags and
 * numbers, and reads such lines back.
 */
#include "lexicon/ResultItem.h"

namespace rindo {

std::string NumberToLetters(uint32_t value)
{
    std::string out(8, 'A');
    for (int i = 0; i < 8; ++i)
        out[size_t(i)] = char('A' + ((value >> (4 * i)) & 0xF));
    return out;
}

uint32_t LettersToNumber(std::string_view letters)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 8 && i < letters.size(); ++i) {
        const int nibble = letters[i] - 'A';
        if (nibble >= 0 && nibble < 16)
            value |= uint32_t(nibble) << (4 * i);
    }
    return value;
}

std::string ResultItem(const TWordRecord& record)
{
    std::string item = record.word + ' ';
    // A set flag writes "0", so for the same word, items with a definition or a whole headword
    // sort ahead of the others.
    item += (record.flags & WordHasDefinition) ? '0' : '1';
    item += (record.flags & WordWholeHeadword) ? '0' : '1';
    item += NumberToLetters(record.flags & WordDifficultyMask);
    item += NumberToLetters(record.lexicon);
    item += NumberToLetters(record.offset);
    item += NumberToLetters(record.runStart);
    return item;
}

bool ParseResultItem(std::string_view item, TResultFields& fields)
{
    if (item.size() < 34)
        return false;
    // The tail is taken from the end: two flag characters, then four 8-letter numbers. The word
    // runs only to the first space, or is the whole item when it has none.
    const std::string_view tail = item.substr(item.size() - 34);
    fields.word = std::string(item.substr(0, item.find(' ')));
    fields.hasDefinition = tail[0] == '0';
    fields.wholeHeadword = tail[1] == '0';
    fields.difficulty = int(LettersToNumber(tail.substr(2, 8)));
    fields.lexicon = int(LettersToNumber(tail.substr(10, 8)));
    fields.offset = LettersToNumber(tail.substr(18, 8));
    fields.runStart = LettersToNumber(tail.substr(26, 8));
    return true;
}

std::string_view ResultEntryKey(std::string_view item)
{
    return item.size() < 24 ? item : item.substr(item.size() - 24);
}

} // namespace rindo
