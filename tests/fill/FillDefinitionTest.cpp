/*
 * Tests FitHeadwordToWord, which finds a fill word inside a headword and returns the headword's
 * own spelling of it plus the rest with the match replaced by three dots, and
 * FormatFillDefinition, which builds the text shown for a placed word from its lexicon entry.
 * Results are compared after conversion from CP1250 to UTF-8.
 */
#include "FillFixture.h"

#include "fill/FillDefinition.h"
#include "fill/FitHeadword.h"

namespace rindo::test {
namespace {

struct TFitCase {
    const char* headword;
    const char* word;
    bool found;
    // The headword with the matched part turned into ..., empty when the whole headword matched.
    const char* rest;
    // The matched part as spelled in the headword, hyphens and case kept, e.g. fehér-zöld for
    // FEHÉRZÖLD.
    const char* spelled;
};

TEST(FitHeadwordToWord, FindsTheWordInsideTheHeadword)
{
    // The letter tables are set before matching, since several cases use accented letters.
    SetLetterStrings(HungarianLetters());
    const TFitCase cases[] = {
        {"Kis-asszony", "ASSZONY", true, "Kis-...", "asszony"},
        {"Kis-asszony", "kis", true, "...-asszony", "Kis"},
        {"Az alma", "ALMA", true, "Az ...", "alma"},
        {"nagy alma", "NAGY", true, "... alma", "nagy"},
        {"Alma", "ALMA", true, "", "Alma"},
        {"alma ", "ALMA", true, "", "alma"},  // "... " loses its blank
        {" alma", "ALMA", true, "", "alma"},  // " ..." too
        {"Piros-fehér-zöld", "FEHÉRZÖLD", true, "Piros-...", "fehér-zöld"},
        {"Alma", "KÖRTE", false, "", ""},
        {"", "ALMA", false, "", ""},
    };
    for (const TFitCase& c : cases) {
        const TFittedHeadword fit = FitHeadwordToWord(H(c.headword), H(c.word));
        EXPECT_EQ(fit.found, c.found) << c.headword << " / " << c.word;
        EXPECT_EQ(Cp1250ToUtf8(fit.rest), c.rest) << c.headword << " / " << c.word;
        EXPECT_EQ(Cp1250ToUtf8(fit.word), c.spelled) << c.headword << " / " << c.word;
    }
}

TEST_F(FillTest, FillDefinitionOfWholeAndPartWords)
{
    MakeLexicon(1, "Second");
    Add(0, {{"Kis-asszony", "fiatal nő"}, {"Alma", "gyümölcs", 3}});
    Add(1, {{"Kis-lány", "első|második", 4}, {"Nagy-bácsi", ""}});
    // Expected text: the definition, the rest in parentheses after its first part when only part
    // of the headword matched, the spelling in braces, the difficulty in brackets when not 10,
    // then the lexicon name.
    struct TCase {
        const char* word;
        int lexicon;
        const char* text;
    } cases[] = {
        {"ASSZONY", 0, "fiatal nő (Kis-...){asszony}‹Main›"},
        {"KISASSZONY", 0, "fiatal nő{Kis-asszony}‹Main›"},
        {"ALMA", 0, "gyümölcs{Alma}[3]‹Main›"},
        {"LÁNY", 1, "első (Kis-...)|második{lány}[4]‹Second›"},
        {"BÁCSI", 1, "Nagy-...|{bácsi}‹Second›"},
    };
    for (const TCase& c : cases) {
        const TWordRecord rec = FindRecord(c.word);
        ASSERT_EQ(rec.lexicon, c.lexicon) << c.word;
        // Difficulty and the whole-headword mark are both read from the record's flags.
        const std::string text = FormatFillDefinition(*gdb_, rec.lexicon, rec.offset, rec.word,
                                                      rec.flags & WordDifficultyMask, rec.flags & WordWholeHeadword);
        EXPECT_EQ(Cp1250ToUtf8(text), c.text);
    }
}

TEST_F(FillTest, FillDefinitionOfAnUnreadableEntryKeepsBracesAndSuffix)
{
    // For an entry that cannot be read, a part word still gets the separator and empty braces, and
    // a whole-headword word only its difficulty, both ending with the lexicon name.
    EXPECT_EQ(Cp1250ToUtf8(FormatFillDefinition(*gdb_, 0, 999999, "ALMA", 10, false)), "|{}‹Main›");
    EXPECT_EQ(Cp1250ToUtf8(FormatFillDefinition(*gdb_, 0, 999999, "ALMA", 2, true)), "[2]‹Main›");
}

} // namespace
} // namespace rindo::test
