/*
 * Checks how HeadwordWords cuts a headword into the words it is indexed under. The joined word of
 * all letters comes first, then the pieces split at spaces, hyphens and punctuation, together with
 * the runs joined by hyphens, in sorted order. Colons, spaced dashes and quotes end phrases, and
 * any word longer than 255 letters is left out. SetLetterStrings must run first so letters are
 * known.
 */
#include "LexiconFixture.h"

#include "lexicon/HeadwordWords.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;

TEST(HeadwordWords, CutsHeadwordsIntoIndexWords)
{
    SetLetterStrings(HungarianLetters());
    struct Case {
        const char* headword;
        std::vector<const char*> words; // UTF-8
    };
    const Case cases[] = {
        {"Kis-asszony", {"KISASSZONY", "ASSZONY", "KIS"}},
        {"Az alma", {"AZALMA", "ALMA"}},
        {"Kiss és fia", {"KISSÉSFIA", "FIA", "KISS"}},
        // a hyphen inside a word does not break the joined word, a space does
        {"Szent-Györgyi Albert", {"SZENTGYÖRGYIALBERT", "ALBERT", "GYÖRGYI", "SZENT", "SZENTGYÖRGYI"}},
        // a colon ends the phrase
        {"jó reggelt: mondta", {"JÓREGGELTMONDTA", "JÓ", "JÓREGGELT", "MONDTA", "REGGELT"}},
        // so does a dash between spaces
        {"út - cél", {"ÚTCÉL", "CÉL", "ÚT"}},
        {"rock'n'roll", {"ROCKNROLL", "ROCK", "ROLL"}},
        {"(kis)lány", {"KISLÁNY", "KIS", "LÁNY"}},
        {"a \"nagy\" ház", {"ANAGYHÁZ", "HÁZ", "NAGY"}},
        // an unclosed quote still gives its quoted part
        {"a \"bc de", {"ABCDE", "BC", "BCDE", "DE"}},
        {"A", {"A"}},
        {"12 3 !", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const char* w : c.words)
            expected.push_back(H(w));
        // Expected words go through H like the headword, since the comparison is on the converted
        // bytes.
        EXPECT_EQ(HeadwordWords(H(c.headword)).words, expected) << c.headword;
    }
    // A headword with no letters gives no letters and, above, no words.
    EXPECT_EQ(HeadwordWords("12 3").letters, "");
    EXPECT_EQ(HeadwordWords("a-b").letters, "AB");
}

TEST(HeadwordWords, WordsLongerThan255LettersAreLeftOut)
{
    SetLetterStrings(HungarianLetters());
    const std::string a(200, 'a'), b(100, 'b');
    // The joined word would have 300 letters, over the limit, so only the two pieces remain even
    // though letters keeps all 300.
    const THeadwordWords hw = HeadwordWords(a + " " + b);
    EXPECT_EQ(hw.letters.size(), 300u);
    EXPECT_THAT(hw.words, ::testing::ElementsAre(std::string(200, 'A'), std::string(100, 'B')));
}
