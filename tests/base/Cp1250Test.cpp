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
