// The language sources kept in lang/ compile and their texts fit their uses.
#include "base/LanguageFile.h"
#include "base/LanguageSource.h"
#include "base/LanguageTexts.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace rindo;

namespace {

// Parameterised by language code. SetUp reads lang/<code>.txt from the source tree and parses it
// into language, failing the test if the file does not open or parse.
class ShippedLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const std::string path = buildpaths::SourceDir() + "/lang/" + GetParam() + ".txt";
        // Binary mode passes \r\n line ends to the parser unchanged.
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream s;
        s << in.rdbuf();
        std::string error;
        ASSERT_TRUE(ParseLanguageSource(s.str(), language, error)) << path << ": " << error;
    }
    // n is the 1-based message number; at() throws rather than read past the vector.
    const std::string& Message(int n) const { return language.Messages.at(n - 1); }

    TLanguage language;
};

} // namespace

TEST_P(ShippedLanguage, HoldsEveryTextWithMatchingLetterPairs)
{
    EXPECT_EQ(language.Messages.size(), size_t(MessageTextCount));
    EXPECT_EQ(language.Captions.size(), size_t(CaptionTextCount));
    const TLetterStrings& l = language.Letters;
    EXPECT_EQ(l.BaseLetters.size(), l.VariantLetters.size());
    EXPECT_EQ(l.LowerLetters.size(), l.UpperLetters.size());
    // Every vowel and consonant must be an upper-case letter of the alphabet.
    for (const std::string* s : {&l.VowelLetters, &l.ConsonantLetters})
        for (char c : *s)
            EXPECT_NE(l.UpperLetters.find(c), std::string::npos) << "vowels and consonants are upper-case letters";
    // Each plain ASCII capital must be in the alphabet.
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_NE(l.UpperLetters.find(c), std::string::npos) << c;
}

TEST_P(ShippedLanguage, FilterDescriptionsNameThePatternThatFollowsThem)
{
    // The program builds each filter as description + "|" + pattern.
    const std::pair<int, const char*> filters[] = {
        {70, "*.kvw"}, {71, "*.kvw"}, {72, "*.kvs"}, {73, "*.kvp"}, {87, "*.txt"}, {88, "*.bmp"},
        {89, "*.wmf"}, {90, "*.jpg"}, {91, "*.htm"}, {92, "*.gif"}, {93, "*.rtf"}, {94, "*.doc"},
    };
    // Each filter description must be non-empty, hold no '|' and mention its file pattern.
    for (const auto& [n, pattern] : filters) {
        const std::string& description = Message(n);
        EXPECT_FALSE(description.empty()) << n;
        EXPECT_EQ(description.find('|'), std::string::npos) << n << ": a '|' would split the filter";
        EXPECT_NE(description.find(pattern), std::string::npos) << n << " should mention " << pattern;
    }
}

TEST_P(ShippedLanguage, TextsJoinedWithOthersFitTheirPlace)
{
    const std::string& solution = Message(7);
    const std::string& puzzle = Message(8);
    for (const std::string* suffix : {&solution, &puzzle})
        EXPECT_TRUE(suffix->size() > 4 && suffix->ends_with(".gif")) << *suffix;
    EXPECT_NE(solution, puzzle);

    // Message 39 must not end in a blank, while 35 and 46 must, because text is joined to them
    // directly.
    EXPECT_NE(Message(39).back(), ' ') << "\" 5\" is appended at start-up";
    EXPECT_EQ(Message(35).back(), ' ') << "a file name follows directly";
    EXPECT_EQ(Message(46).back(), ' ') << "a number follows directly";
    for (int suffix : {107, 108})
        EXPECT_EQ(Message(suffix).front(), ' ') << suffix << " follows a menu caption directly";

    // Exactly these messages are empty and every other message has text, so a text added or
    // emptied must be matched by a change to this set.
    const std::set<int> unused = {19, 20, 21, 22, 23, 63, 64, 65, 66, 143, 155, 156, 157, 158, 159};
    for (int n = 1; n <= MessageTextCount; ++n)
        EXPECT_EQ(Message(n).empty(), unused.count(n) == 1) << "language text " << n;
    for (int n = 1; n <= CaptionTextCount; ++n)
        EXPECT_FALSE(language.Captions[n - 1].empty()) << "caption " << n;
}

TEST_P(ShippedLanguage, SurvivesTheLanguageFile)
{
    // TempDir ends in a separator, and the language code in the name keeps the hu and en files
    // apart.
    const std::string path = ::testing::TempDir() + "shipped_" + GetParam() + ".lng";
    ASSERT_TRUE(WriteLanguageFile(path, language));
    TLanguage read;
    ASSERT_TRUE(LoadLanguageFile(path, read));
    // Removed before the comparisons, so it is gone whether or not they pass.
    std::remove(path.c_str());
    EXPECT_EQ(read.Letters.UpperLetters, language.Letters.UpperLetters);
    EXPECT_EQ(read.Messages, language.Messages);
    EXPECT_EQ(read.Captions, language.Captions);
}

// Runs each TEST_P above once for hu and once for en.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, ::testing::Values("hu", "en"));

TEST(ShippedHungarian, LettersConvertTheWholeAlphabet)
{
    std::ifstream in(buildpaths::SourceDir() + "/lang/hu.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    TLanguage hu;
    std::string error;
    ASSERT_TRUE(ParseLanguageSource(s.str(), hu, error)) << error;
    // Makes hu's letter strings the ones the conversions below use.
    ApplyLanguage(hu);
    // cp1250: á E1 é E9 í ED ó F3 ö F6 ő F5 ú FA ü FC ű FB and their capitals 20 lower
    const std::string lower = "a\xE1" "bcde\xE9" "fghi\xED" "jklmno\xF3\xF6\xF5" "pqrstu\xFA\xFC\xFB" "vwxyz";
    const std::string upper = "A\xC1" "BCDE\xC9" "FGHI\xCD" "JKLMNO\xD3\xD6\xD5" "PQRSTU\xDA\xDC\xDB" "VWXYZ";
    EXPECT_EQ(hu.Letters.UpperLetters, upper);
    EXPECT_EQ(ToUpperLetters(lower), upper);
    EXPECT_EQ(ToLowerLetters(upper), lower);
    EXPECT_EQ(FoldVariants("\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB"), "AEIOOOUUU");
    EXPECT_EQ(FoldVariants("\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB"), "aeiooouuu");
    // Only sizes are compared: vowels and consonants together are as many as the alphabet's
    // letters.
    EXPECT_EQ(hu.Letters.VowelLetters.size() + hu.Letters.ConsonantLetters.size(), upper.size());
}
