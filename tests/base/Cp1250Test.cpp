#include "base/Cp1250.h"

#include <gtest/gtest.h>

using namespace rindo;

TEST(Cp1250, HungarianLettersRoundTrip)
{
    const std::string utf8 = "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p "
                             "\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90";
    bool exact = false;
    const std::string bytes = Utf8ToCp1250(utf8, &exact);
    EXPECT_TRUE(exact);
    EXPECT_EQ(bytes, "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xC1RV\xCDZT\xDBR\xD5");
    EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
}

TEST(Cp1250, UnmappableCharactersAreMarked)
{
    bool exact = true;
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x82\xAC\xE6\x97\xA5", &exact), "a\x80?"); // euro sign exists, CJK does not
    EXPECT_FALSE(exact);
    EXPECT_EQ(Cp1250ToUtf8("\x81"), "\xEF\xBF\xBD");
    EXPECT_EQ(Cp1250ToUtf8("\xB4"), "\xC2\xB4"); // the acute accent used in the window title
}

TEST(Cp1250, WellFormedUtf8TellsUtf8FromCodePageText)
{
    const struct {
        const char* text;
        bool wellFormed;
    } cases[] = {
        {"alma", true},
        {"k\xC3\xB6rte \xE2\x82\xAC \xF0\x9F\x8D\x8E", true}, // two-, three- and four-byte sequences
        {"k\xF6rte", false},                                  // code page 1250 text
        {"\xC3", false},                                      // cut off
        {"\xC0\xAF", false},                                  // overlong slash
        {"\xED\xA0\x80", false},                              // surrogate
        {"\xF4\x90\x80\x80", false},                          // beyond U+10FFFF
        {"\xBF", false},                                      // stray continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWellFormedUtf8(c.text), c.wellFormed) << c.text;
}

TEST(Cp1250, FirstUnmappableNamesTheCharacter)
{
    EXPECT_EQ(FirstUnmappable("\xC5\x91r \xE2\x82\xAC"), 0u); // ő and the euro sign exist
    EXPECT_EQ(FirstUnmappable("a\xC5\xB5" "b\xE6\x97\xA5"), U'\u0175');
    EXPECT_EQ(FirstUnmappable("a\xC3"), U'\uFFFD');
    EXPECT_EQ(CodePointToUtf8(U'\u0175'), "\xC5\xB5");
}
