/*
 * Tests the language-source parser, starting from a source that gives every letters, msg and cap
 * entry with an empty text. Each test then adds, drops or swaps single lines to check the escapes,
 * the error texts with their line numbers, missing entries and letter pairs of unequal length. The
 * last test checks that a formatted language parses back to the same texts.
 */
#include "base/LanguageSource.h"
#include "base/LanguageTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace rindo;

namespace {

// A complete source in which every text is empty, plus the given lines.
std::string CompleteSource(const std::string& extra = {}, const std::string& skip = "\x01")
{
    std::string s = "# header comment\n";
    auto add = [&](const std::string& kind, int count) {
        for (int n = 1; n <= count; ++n) {
            const std::string line = kind + " " + std::to_string(n) + " \"\"";
            // skip names one "kind number" pair to leave out; the default matches no pair the loop
            // builds, so by default nothing is skipped.
            if (kind + " " + std::to_string(n) != skip)
                s += line + "\n";
        }
    };
    add("letters", LetterStringCount);
    add("msg", MessageTextCount);
    add("cap", CaptionTextCount);
    // extra goes after the last entry, so its first line is numbered one past the newline count of
    // the complete source.
    return s + extra;
}

int LinesIn(const std::string& s)
{
    // Each generated line ends in a newline, so the count equals the number of the last line.
    return int(std::count(s.begin(), s.end(), '\n'));
}

// Returns the parser's error text and adds a test failure if the source parses.
std::string ParseError(const std::string& source)
{
    TLanguage language;
    std::string error;
    EXPECT_FALSE(ParseLanguageSource(source, language, error));
    return error;
}

} // namespace

TEST(LanguageSource, EscapesBlanksAndCommentsAreRead)
{
    const std::string source = CompleteSource(
        "msg 5 \"  two blanks, then CR LF\\r\\n\\\"quoted\\\" \\\\ \\t#not a comment \" # comment\n"
        "cap 9 \"\xC5\x91 \xC2\xB4 \\x81\\x00end\"\r\n", "msg 5");
    // cap 9 is given twice: drop the empty one first
    std::string withoutEmptyCap9 = source;
    // 9 is the length of `cap 9 ""` and its newline; removing it leaves the later cap 9 line as
    // the only one, so it is not a duplicate.
    withoutEmptyCap9.erase(withoutEmptyCap9.find("cap 9 \"\"\n"), 9);
    TLanguage language;
    std::string error;
    ASSERT_TRUE(ParseLanguageSource(withoutEmptyCap9, language, error)) << error;
    EXPECT_EQ(language.Messages[4], "  two blanks, then CR LF\r\n\"quoted\" \\ \t#not a comment ");
    // The UTF-8 characters become single cp1250 bytes and the \x escapes give raw bytes, including
    // a zero. The explicit length 9 keeps that zero inside the expected string.
    EXPECT_EQ(language.Captions[8], std::string("\xF5 \xB4 \x81\0end", 9));
    // Messages[n-1] holds msg n, and the untouched msg 1 stays empty.
    EXPECT_EQ(language.Messages[0], "");
}

TEST(LanguageSource, MistakesNameTheirLine)
{
    // The line number the single extra line will get.
    const int next = LinesIn(CompleteSource()) + 1;
    const std::string at = "line " + std::to_string(next) + ": ";
    struct Case {
        std::string extra;
        std::string error;
    };
    const Case cases[] = {
        {"text 5 \"x\"\n", at + "unknown kind 'text' (expected letters, msg or cap)"},
        {"msg 172 \"x\"\n", at + "msg needs a number from 1 to 171"},
        {"cap 0 \"x\"\n", at + "cap needs a number from 1 to 313"},
        {"msg 12x \"x\"\n", at + "msg needs a number from 1 to 171"},
        {"msg 5 \"again\"\n", at + "msg 5 was already given on line 12"},
        {"cap 3 \"open\n", at + "cap 3: the text has no closing double quote"},
        {"cap 3 \"bad \\q\"\n", at + "cap 3: unknown escape \\q"},
        {"cap 3 \"bad \\x4\"\n", at + "cap 3: \\x needs two hexadecimal digits"},
        {"cap 3 \"x\" y\n", at + "cap 3: only a # comment may follow the text"},
        {"cap 3 x\n", at + "cap 3: expected a text in double quotes"},
        {"cap 3 \"\xE6\x97\xA5\"\n", at + "cap 3: the text holds characters that code page 1250 lacks"},
        {"letters 4 \"" + std::string(201, 'A') + "\"\n", at + "letters 4 is longer than 200 bytes"},
    };
    for (const Case& c : cases) {
        std::string source = CompleteSource(c.extra);
        // Only the duplicate case keeps the empty msg 5. Every other case removes the empty entry
        // of the same kind and number.
        if (c.extra.rfind("msg 5 ", 0) != 0) {
            // Make room for the text under test so that only its own fault shows.
            const std::string kindNumber = c.extra.substr(0, c.extra.find(' ', c.extra.find(' ') + 1));
            const size_t old = source.find("\n" + kindNumber + " \"\"\n");
            if (old != std::string::npos)
                source.replace(old + 1, kindNumber.size() + 4, "# moved\n");
        }
        EXPECT_EQ(ParseError(source), c.error) << c.extra;
    }
}

TEST(LanguageSource, EveryTextMustBeThereAndPairsMustMatch)
{
    // A missing entry has no line of its own, so this error has no "line N: " prefix.
    EXPECT_EQ(ParseError(CompleteSource({}, "msg 57")), "msg 57 is missing");
    EXPECT_EQ(ParseError(CompleteSource({}, "letters 1")), "letters 1 is missing");
    EXPECT_EQ(ParseError(CompleteSource({}, "cap 313")), "cap 313 is missing");

    std::string unequal = CompleteSource("letters 3 \"ab\"\nletters 4 \"A\"\n");
    // 13 is the length of `letters 3 ""` and its newline.
    unequal.replace(unequal.find("letters 3 \"\"\n"), 13, "");
    unequal.replace(unequal.find("letters 4 \"\"\n"), 13, "");
    // With both empty entries gone, the two added lines end the source, and letters 4 is its last
    // line.
    const int line = LinesIn(unequal);
    // letters 3 and 4 form a pair of unequal length: "ab" is 2 bytes, "A" is 1.
    EXPECT_EQ(ParseError(unequal), "line " + std::to_string(line) + ": letters 4 must be as long as letters 3");
}

TEST(LanguageSource, FormattedSourceParsesBackToTheSameTexts)
{
    TLanguage language;
    // Of these six strings the round trip compares only VariantLetters and UpperLetters.
    language.Letters = {"AE", "\xC1\xC9", "a\xF5", "A\xD5", "A", "B"};
    std::string everyByte;
    // All 256 byte values, including zero, the double quote, the backslash and control bytes, so
    // the formatter must escape everything the parser needs escaped.
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);
    language.Messages.assign(MessageTextCount, "");
    // Every caption starts with blanks, which must survive the round trip.
    language.Captions.assign(CaptionTextCount, "  lead");
    language.Messages[0] = everyByte;
    // Captions[312] is cap 313, the last caption.
    language.Captions[312] = "line\r\n\"two\"\\";

    TLanguage back;
    std::string error;
    ASSERT_TRUE(ParseLanguageSource(FormatLanguageSource(language), back, error)) << error;
    EXPECT_EQ(back.Letters.VariantLetters, language.Letters.VariantLetters);
    EXPECT_EQ(back.Letters.UpperLetters, language.Letters.UpperLetters);
    EXPECT_EQ(back.Messages, language.Messages);
    EXPECT_EQ(back.Captions, language.Captions);
}
