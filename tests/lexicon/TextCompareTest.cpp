#include "base/Cp1250.h"
#include "base/LetterTables.h"
#include "lexicon/TextCompare.h"

#include "../support/HungarianLetters.h"

#include <gtest/gtest.h>

namespace rindo::test {
namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// Sorting by key must give the program's text order: accents beside their
// base letters, case ignored, a shorter text before its continuations.
TEST(TextSortKeyTest, KeysOrderTextsAsCompareTextDoes)
{
    SetLetterStrings(HungarianLetters());
    const char* texts[] = {"alma",  "ALMA", "álom", "alom", "Alom 0", "ALOM 1", "al", "alma ", "ALMÁK",
                           "almák", "b",    "Á",    "A",    "",       "zúg",    "Zug", "ő",  "O",     "ö"};
    for (const char* a : texts)
        for (const char* b : texts) {
            const std::string x = Utf8ToCp1250(a), y = Utf8ToCp1250(b);
            EXPECT_EQ(Sign(TextSortKey(x).compare(TextSortKey(y))), Sign(CompareText(x, y))) << a << " / " << b;
        }
}

} // namespace
} // namespace rindo::test
