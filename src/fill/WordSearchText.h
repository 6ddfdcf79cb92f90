// The definition text of a word as the word search window reads it from the
// grid and writes it back: the definition lines joined with "|", then
// "{" headword "}", optionally "[" difficulty "]" and "‹" lexicon name "›".
#pragma once

#include <string>
#include <vector>

namespace rindo {

struct TStoredDefinition {
    std::string headword;
    std::string definition; // lines separated by CR LF
    std::string lexicon;
    int difficulty = 10; // 10: none
};

// Takes the headword, the lexicon name and the difficulty out of a complete
// word's stored text; the headword stays `word` when the text names none. A
// bracket pair counts only when its opening bracket comes first; a difficulty
// that is not a number from 0 to 9 counts as none.
TStoredDefinition SplitStoredDefinition(const std::string& text, const std::string& word);

// The text stored with a word written from the window. `lines` are the edited
// definition's lines; "|" inside them is dropped. `rest` is the headword with
// "..." in place of the word (empty when the word is the whole headword) and
// `spelled` the word as the headword spells it.
std::string PlacedDefinition(const std::vector<std::string>& lines, const std::string& rest, const std::string& spelled,
                             int difficulty, const std::string& lexicon);

} // namespace rindo
