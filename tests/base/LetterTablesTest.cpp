/*
 * Tests the letter conversions, which read the letter strings last passed to SetLetterStrings.
 * Case mapping pairs the byte at one position of LowerLetters with the byte at the same position
 * of UpperLetters. Folding maps VariantLetters[i] to BaseLetters[i], and AccentPartner looks
 * through both strings. The tests also cover the 200-byte cut and alphabetical comparison. Each
 * test sets its own strings first, because the strings persist from one test to the next.
 */
#include "base/LetterTables.h"

#include "../support/HungarianLetters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rindo;

namespace {

// cp1250: á E1, Á C1, é E9, É C9, ö F6, Ö D6, ő F5, Ő D5
TLetterStrings SmallAlphabet()
{
    TLetterStrings s;
    // Position by position, Á folds to A and É to E, and both Ö and Ő fold to O.
    s.BaseLetters = "AEOO" "aeoo";
    s.VariantLetters = "\xC1\xC9\xD6\xD5" "\xE1\xE9\xF6\xF5";
    // LowerLetters[i] and UpperLetters[i] are a case pair, so the two strings must line up.
    s.LowerLetters = "a\xE1" "bcde\xE9o\xF6\xF5";
    s.UpperLetters = "A\xC1" "BCDE\xC9O\xD6\xD5";
    s.VowelLetters = "AEO";
    s.ConsonantLetters = "BCD";
    return s;
}

} // namespace

TEST(LetterTables, ConversionsMapLettersAndLeaveEverythingElse)
{
    SetLetterStrings(SmallAlphabet());
    struct Case {
        const char* name;
        std::string (*convert)(std::string_view);
        std::string in, out;
    };
    const Case cases[] = {
        {"upper", ToUpperLetters, "b\xE1" "d\xF5 12,x!\t", "B\xC1" "D\xD5 12,x!\t"},
        {"lower", ToLowerLetters, "B\xC1" "D\xD5 12,X!", "b\xE1" "d\xF5 12,X!"},
        {"fold", FoldVariants, "\xC1" "B\xD6\xD5\xE9 9.", "AB" "OOe 9."},
        {"fold keeps base letters", FoldVariants, "AEO", "AEO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.in), c.out) << c.name;
    // Upper-casing first turns ö and é into Ö and É, and folding then gives O and E, so the result
    // is "ODE".
    EXPECT_EQ(FoldVariants(ToUpperLetters("\xF6" "d\xE9")), "ODE");
}

TEST(LetterTables, FirstOccurrenceDecidesThePosition)
{
    TLetterStrings s;
    // a and b each appear twice. Only their first positions count, so upper-casing gives A and B,
    // and X and Y lower to a and b.
    s.LowerLetters = "abab";
    s.UpperLetters = "ABXY";
    s.BaseLetters = "AA";
    s.VariantLetters = "\xC1\xC4";
    SetLetterStrings(s);
    EXPECT_EQ(ToUpperLetters("ab"), "AB");
    EXPECT_EQ(ToLowerLetters("XYAB"), "abab");
    // A appears twice in BaseLetters, yet only the variant at its first position, C1, is returned.
    EXPECT_EQ(AccentPartner('A'), std::vector<char>{'\xC1'});
}

TEST(LetterTables, AccentPartnersComeFromBothSides)
{
    TLetterStrings s;
    // Ö is a variant of O and also the base of Ő, so it has a partner on each side.
    s.BaseLetters = "O\xD6";
    s.VariantLetters = "\xD6\xD5";
    SetLetterStrings(s);
    EXPECT_THAT(AccentPartner('\xD6'), ::testing::UnorderedElementsAre('O', '\xD5'));
    EXPECT_EQ(AccentPartner('\xD5'), std::vector<char>{'\xD6'});
    EXPECT_TRUE(AccentPartner('Q').empty());
}

TEST(LetterTables, LetterStringsAreCutTo200)
{
    TLetterStrings s;
    // 250 bytes each; z at position 249 lies past the 200 that are kept.
    s.LowerLetters = std::string(249, 'a').append("z");
    s.UpperLetters = std::string(249, 'A').append("Z");
    SetLetterStrings(s);
    EXPECT_EQ(LetterStrings().LowerLetters.size(), 200u);
    EXPECT_EQ(LetterStrings().UpperLetters.size(), 200u);
    EXPECT_EQ(ToUpperLetters("az"), "Az"); // z lay beyond the cut
}

TEST(LetterTables, AlphabeticalOrderFollowsTheAlphabetNotTheBytes)
{
    SetLetterStrings(test::HungarianLetters());
    // Case folded, accented letters where the alphabet puts them, other bytes
    // after every letter, and case alone deciding last.
    std::vector<std::string> sorted;
    // Listed in the expected order, with A before a because case decides last. The double loop
    // checks every pair, so the comparison must be false for equal words and for every reversed
    // pair.
    for (const char* word : {"A", "a", "AZ", "ÁG", "ág", "Beka", "bo", "É", "ÖRS", "Örs", "őr", "ZZ", "1", "Ä"})
        sorted.push_back(test::H(word));
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(AlphabeticalLess(sorted[i], sorted[j]), i < j) << i << " / " << j;

    std::vector<std::string> words = {"RA", "alma", test::H("ÁG"), "Beka", "AZ"};
    // std::sort needs the strict ordering checked above.
    std::sort(words.begin(), words.end(), AlphabeticalLess);
    EXPECT_EQ(words, (std::vector<std::string>{"alma", "AZ", test::H("ÁG"), "Beka", "RA"}));
}
