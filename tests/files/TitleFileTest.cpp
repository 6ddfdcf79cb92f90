/*
 * Checks ParseTitleFile against a table of texts, each either yielding its first two lines or
 * rejected, and checks that text written by TitleFileText parses back to the same two lines. A
 * parse that fails must leave the output lines as they were.
 */
#include "files/TitleFile.h"

#include <gtest/gtest.h>

#include <optional>

using namespace rindo;

namespace {

struct TTitleCase {
    const char* content;
    std::optional<TTitleLines> expected; // empty: not a title file
};

TEST(TitleFile, ReadsTheFirstTwoLinesWhateverTheirEnds)
{
    const TTitleCase cases[] = {
        {"Cím\r\nBevezető\r\n", TTitleLines{"Cím", "Bevezető"}},
        {"Cím\nBevezető\n", TTitleLines{"Cím", "Bevezető"}},
        {"Cím\r\nBevezető", TTitleLines{"Cím", "Bevezető"}},
        {"Cím\r\nBevezető\r", TTitleLines{"Cím", "Bevezető\r"}}, // only CR LF is a line end
        {"\r\n\r\n", TTitleLines{"", ""}},
        {"a\rb\r\nc\r\nmore\r\n", TTitleLines{"a\rb", "c"}}, // a CR inside a line stays
        {"Cím\r\n", std::nullopt},
        {"Cím", std::nullopt},
        {"", std::nullopt},
    };
    for (const TTitleCase& c : cases) {
        // Seeded with a marker pair so that a rejected text can be seen to leave the lines
        // untouched.
        TTitleLines lines{"before", "before"};
        const bool read = ParseTitleFile(c.content, lines);
        ASSERT_EQ(read, c.expected.has_value()) << c.content;
        // For a rejected case the expectation falls back to the same marker pair.
        EXPECT_EQ(lines, c.expected.value_or(TTitleLines{"before", "before"})) << c.content;
    }
}

TEST(TitleFile, WrittenTextReadsBackTheSame)
{
    // A tab, runs of spaces and an empty second line must all survive writing and reading.
    const TTitleLines lines{"Cím \t x", ""};
    TTitleLines read;
    ASSERT_TRUE(ParseTitleFile(TitleFileText(lines), read));
    EXPECT_EQ(read, lines);
}

} // namespace
