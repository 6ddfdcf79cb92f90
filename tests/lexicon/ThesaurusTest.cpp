/*
 * Checks how a thesaurus text is turned into word-list import text. The thesaurus names its
 * encoding on its first line. The import text is a byte-order mark followed by one line per kept
 * headword. Each case puts a fixed UTF-8 first line before its entries. It then compares the text
 * after the mark, the headword count and the skipped count.
 */
#include "lexicon/Thesaurus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace rindo;

namespace {

// The three bytes of the UTF-8 byte-order mark; each result in these cases must start with them.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

struct TThesaurusCase {
    const char* what;
    std::string thesaurus; // after the encoding line
    std::string lines;     // the word list, without its byte-order mark
    // Headwords reported as skipped, e.g. 3 for 3D, ça va and -ság, and 2 for the case-folded
    // repeats of Ház and ŐZ.
    size_t skipped;
};

} // namespace

TEST(Thesaurus, TurnsEachHeadwordIntoOneImportLine)
{
    // Each expected line is the headword, a tab, the kept senses joined by bars with their
    // synonyms joined by comma and space, and a closing tab.
    const TThesaurusCase cases[] = {
        {"senses joined by bars, the headword and repeated synonyms and senses left out",
         "ház|3\n|ház|otthon|lak|otthon|\n(főnév)|épület| lak \n|otthon|lak\n", "ház\totthon, lak|épület, lak\t\n", 0},
        {"a name day keeps only its date; one without a date adds nothing",
         "albina|2\n(névnap)|03-01|Dávid|Albin\n(névnap)|március|Dávid\n", "albina\tnévnap: 03-01\t\n", 0},
        {"a headword without a kept sense still gets its line", "szó|1\n(főnév)|szó\n", "szó\t\t\n", 0},
        {"synonyms the code page or an entry cannot hold are left out",
         "kert|1\n|park|gar{den|花园|ud[var|udvar\n", "kert\tpark, udvar\t\n", 0},
        {"headwords of other letters, of digits or starting with a sign are skipped, with their senses",
         "3D|1\n|térhatású\nça va|1\n|jó\n-ság|1\n|képző\nnagy darab|1\n|testes\n", "nagy darab\ttestes\t\n", 3},
        {"a headword is kept once, whatever its letter case", "Ház|1\n|épület\nház|1\n|otthon\nŐZ|1\n|vad\nőz|1\n|állat\n",
         "Ház\tépület\t\nŐZ\tvad\t\n", 2},
        {"carriage returns, a line without a count and a count beyond the end",
         "alma|1\r\n|gyümölcs\r\nkörte|sok\n|gyümölcs\nvég|5\n|végső\n", "alma\tgyümölcs\t\nvég\tvégső\t\n", 0},
    };
    for (const TThesaurusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The encoding line is put in front here, so each case's text holds only entries.
        const TThesaurusImport made = ThesaurusToImport("UTF-8\n" + c.thesaurus);
        ASSERT_EQ(made.text.substr(0, Bom.size()), Bom) << "read as UTF-8 by the import";
        EXPECT_EQ(made.text.substr(Bom.size()), c.lines);
        // Every expected line ends in a newline, so counting them gives the headword count: 1 in
        // the first case, 2 in the case-folding one.
        EXPECT_EQ(made.headwords, size_t(std::count(c.lines.begin(), c.lines.end(), '\n')));
        EXPECT_EQ(made.skipped, c.skipped);
    }
}

TEST(Thesaurus, TheFirstLineNamesTheEncodingAndIsNoEntry)
{
    // With no encoding line, "alma|1" is taken as that line and only the sense line is left, so no
    // headword is counted.
    EXPECT_EQ(ThesaurusToImport("alma|1\n|gyümölcs\n").headwords, 0u);
    // Empty input still gives the byte-order mark and nothing after it.
    EXPECT_EQ(ThesaurusToImport("").text, Bom);
}
