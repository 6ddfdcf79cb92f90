// File names made of the program's code page 1250 text and read back as such,
// and the extension test.
#include "base/FileNames.h"

#include <gtest/gtest.h>

namespace rindo::test {
namespace {

TEST(FileNames, TextBecomesOneUtf8NameAndComesBack)
{
    EXPECT_EQ(FileNameFromText("Magyar szinonim\xE1k"), "Magyar szinonim\xC3\xA1k");
    EXPECT_EQ(FileNameFromText("\xD5sz/\\tavasz\t"), "\xC5\x90sz__tavasz_"); // "Ősz", nothing that leaves the folder
    EXPECT_EQ(TextFromFileName("/home/u/\xC3\x9Aj/k\xC3\xA9p.bmp"), "/home/u/\xDAj/k\xE9p.bmp");
    // A name that is not UTF-8 was written in the code page already.
    EXPECT_EQ(TextFromFileName("R\xE9gi.KST"), "R\xE9gi.KST");
}

TEST(FileNames, ExtensionsInAnyLetterCase)
{
    EXPECT_TRUE(HasExtension("WORDS.TXT", "txt"));
    EXPECT_TRUE(HasExtension("/a/szavak.Txt", "txt"));
    EXPECT_FALSE(HasExtension("lista.txt.kvl", "txt"));
    EXPECT_FALSE(HasExtension("txt", "txt"));
    EXPECT_FALSE(HasExtension("atxt", "txt"));
}

} // namespace
} // namespace rindo::test
