// The definition text of a word as the word search window reads it from the
// grid and writes it back.
#include "base/Cp1250.h"
#include "fill/WordSearchText.h"

#include <gtest/gtest.h>

namespace rindo::test {
namespace {

std::string Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

TEST(WordSearchTextTest, AStoredTextIsTakenApart)
{
    struct TCase {
        const char* text;
        const char* headword;
        const char* definition;
        const char* lexicon;
        int difficulty;
    };
    const TCase cases[] = {
        {"River{DANUBE}[3]‹Geo›", "DANUBE", "River", "Geo", 3},
        {"folyó|nagy{Duna}‹Föld›", "Duna", "folyó\r\nnagy", "Föld", 10},
        // No headword named: the word itself; a difficulty that is no digit counts as none.
        {"hegy[x]", "WORD", "hegy", "", 10},
        {"tó[12]", "WORD", "tó", "", 10},
        // A closing bracket before its opening one does not make a pair.
        {"a}b{c", "WORD", "a}b{c", "", 10},
    };
    for (const TCase& c : cases) {
        const TStoredDefinition d = SplitStoredDefinition(Cp(c.text), "WORD");
        EXPECT_EQ(d.headword, Cp(c.headword)) << c.text;
        EXPECT_EQ(d.definition, Cp(c.definition)) << c.text;
        EXPECT_EQ(d.lexicon, Cp(c.lexicon)) << c.text;
        EXPECT_EQ(d.difficulty, c.difficulty) << c.text;
    }
}

TEST(WordSearchTextTest, APlacedWordKeepsItsLinesHeadwordDifficultyAndLexicon)
{
    // "|" typed inside a line is dropped: it separates the lines.
    EXPECT_EQ(PlacedDefinition({Cp("fő|város"), "nagy"}, "", "Budapest", 2, "Geo"),
              Cp("főváros{Budapest}|nagy[2]‹Geo›"));
    EXPECT_EQ(PlacedDefinition({Cp("leány")}, "Kis-...", "asszony", 10, Cp("Próba")),
              Cp("leány (Kis-...){asszony}‹Próba›"));
    EXPECT_EQ(PlacedDefinition({""}, "", "", 10, ""), "{}");
}

} // namespace
} // namespace rindo::test
