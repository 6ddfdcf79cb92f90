/*
 * Checks the scrambled language file: writing it, reading it back, the header search, and the
 * length limits. Rejection of truncated and negative lengths is covered, and the reader keeps its
 * own keystream. The fixture gives each test a fresh folder with the file path inside it.
 */
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace rindo;

namespace {

TLanguage SampleLanguage()
{
    TLanguage l;
    // Six letter strings, then numbered messages and captions. A few entries are replaced with
    // edge cases: an empty text, code page bytes, and a line break.
    l.Letters = {"AEae", "\xC1\xC9\xE1\xE9", "a\xE1" "e\xE9", "A\xC1" "E\xC9", "A\xC1" "E\xC9", "BCD"};
    for (int n = 1; n <= MessageTextCount; ++n)
        l.Messages.push_back("message " + std::to_string(n));
    for (int n = 1; n <= CaptionTextCount; ++n)
        l.Captions.push_back("caption " + std::to_string(n));
    l.Messages[19] = "";                    // an empty text is a text
    l.Messages[95] = "Meghat\xE1roz\xE1s"; // code page 1250 bytes
    l.Captions[311] = "line one\r\nline two";
    return l;
}

class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "languagefileXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        path = folder + LanguageFileName;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Bytes() const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void SetBytes(const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string folder;
    std::string path;
};

} // namespace

TEST_F(LanguageFile, WrittenFileReadsBack)
{
    const TLanguage written = SampleLanguage();
    ASSERT_TRUE(WriteLanguageFile(path, written));
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.substr(0, 27), LanguageFileId);
    // No plain text appears anywhere in the file.
    EXPECT_EQ(bytes.find("message"), std::string::npos) << "texts are scrambled";

    TLanguage read;
    ASSERT_TRUE(LoadLanguageFile(path, read));
    EXPECT_EQ(read.Letters.UpperLetters, written.Letters.UpperLetters);
    EXPECT_EQ(read.Letters.ConsonantLetters, written.Letters.ConsonantLetters);
    EXPECT_EQ(read.Messages, written.Messages);
    EXPECT_EQ(read.Captions, written.Captions);

    // Once applied, the loaded texts and letter strings drive the lookup and letter functions.
    // Messages[95] is what NewClueText returns, and Messages[19] is what Unused20 returns.
    ApplyLanguage(read);
    EXPECT_EQ(LanguageText(Text::NewClueText), "Meghat\xE1roz\xE1s");
    EXPECT_EQ(LanguageText(Text::Unused20), "");
    EXPECT_EQ(ToUpperLetters("\xE1" "e!"), "\xC1" "E!");
    EXPECT_EQ(FoldVariants("\xC9"), "E");
}

TEST_F(LanguageFile, MessageTextsEndAtTheirFirstZeroByte)
{
    TLanguage written = SampleLanguage();
    written.Messages[0] = std::string("kept\0dropped", 12);
    written.Captions[0] = std::string("cap\0tion", 8);
    ASSERT_TRUE(WriteLanguageFile(path, written));
    TLanguage read;
    ASSERT_TRUE(LoadLanguageFile(path, read));
    // A message is cut at its first zero byte, while a caption keeps all eight bytes.
    EXPECT_EQ(read.Messages[0], "kept");
    EXPECT_EQ(read.Captions[0], std::string("cap\0tion", 8));
}

TEST_F(LanguageFile, HeaderMustNameTheFileWithinItsFortyBytes)
{
    ASSERT_TRUE(WriteLanguageFile(path, SampleLanguage()));
    const std::string body = Bytes().substr(LanguageHeaderSize);
    const std::string id = LanguageFileId;
    struct Case {
        const char* name;
        std::string header;
        bool valid;
    };
    // The header is exactly 40 bytes, and the id must lie wholly inside it. 13 filler bytes plus
    // the 27-byte id fits, 14 plus 26 does not, and the match is case-sensitive.
    const Case cases[] = {
        {"after other bytes", std::string("\x01\xFFver 3\r\n", 8).append(id).append("\x1A\0\0\0\0", 5), true},
        {"at the very end", std::string(13, '*') + id, true},
        {"cut by the end of the header", std::string(14, '*') + id.substr(0, 26), false},
        {"missing", std::string(40, ' '), false},
        {"other case", "PELKO'S RINDO LANGUAGE FILE" + std::string(13, ' '), false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.header.size(), LanguageHeaderSize) << c.name;
        SetBytes(c.header + body);
        TLanguage read;
        EXPECT_EQ(LoadLanguageFile(path, read), c.valid) << c.name;
    }
}

TEST_F(LanguageFile, LetterStringsAreCutTo200)
{
    TLanguage written = SampleLanguage();
    written.Letters.LowerLetters = std::string(250, 'a');
    written.Letters.UpperLetters = std::string(250, 'A');
    ASSERT_TRUE(WriteLanguageFile(path, written));
    TLanguage read;
    ASSERT_TRUE(LoadLanguageFile(path, read));
    // Reading keeps only the first 200 bytes but still skips the whole stored string.
    EXPECT_EQ(read.Letters.LowerLetters, std::string(200, 'a'));
    EXPECT_EQ(read.Letters.UpperLetters, std::string(200, 'A'));
    EXPECT_EQ(read.Messages, written.Messages) << "the cut does not shift the later texts";
}

TEST_F(LanguageFile, ShortOrDamagedFilesAreRejected)
{
    ASSERT_TRUE(WriteLanguageFile(path, SampleLanguage()));
    const std::string whole = Bytes();
    TLanguage read;

    // Bytes after the last caption do not matter.
    SetBytes(whole + "trailing bytes are ignored");
    EXPECT_TRUE(LoadLanguageFile(path, read));

    // The last caption is "caption 313": 4 length bytes and 11 characters.
    for (size_t cut : {size_t(1), size_t(11), size_t(15), size_t(40), whole.size() - 20}) {
        // A cut of 15 removes exactly the last caption. Every cut makes the load fail, including
        // one that leaves only 20 bytes.
        SetBytes(whole.substr(0, whole.size() - cut));
        EXPECT_FALSE(LoadLanguageFile(path, read)) << "cut " << cut;
    }

    std::filesystem::remove(path);
    EXPECT_FALSE(LoadLanguageFile(path, read));
}

TEST_F(LanguageFile, NegativeLengthIsRejected)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The id is padded with zero bytes to the header size.
    std::string header(LanguageFileId);
    header.resize(LanguageHeaderSize, '\0');
    std::fwrite(header.data(), 1, header.size(), file);
    ScrambleContext ctx;
    ctx.key.Seed(LanguageFileSeed);
    for (int i = 0; i < 6; ++i)
        WriteScrambledString(ctx, file, "AB");
    // Six letter strings are followed by a length of -3 where the first message's length is
    // expected.
    WriteScrambledInt32(ctx, file, -3);
    // Enough bytes follow that only the sign of the length can fail the file.
    for (int i = 0; i < 484 * 8; ++i)
        WriteScrambledString(ctx, file, "");
    std::fclose(file);
    TLanguage read;
    EXPECT_FALSE(LoadLanguageFile(path, read));
}

TEST_F(LanguageFile, ReaderKeepsItsKeystreamBetweenTexts)
{
    ASSERT_TRUE(WriteLanguageFile(path, SampleLanguage()));
    LanguageReader reader;
    reader.OpenLanguageFile(path);
    for (int i = 0; i < LetterStringCount; ++i)
        reader.ReadLanguageText();
    // Another file read on a context of its own in between.
    ScrambleContext other;
    other.key.Seed(7);
    std::FILE* same = std::fopen(path.c_str(), "rb");
    std::string ignored;
    // Reading through a separate context must not advance the reader's keystream.
    ReadScrambledString(other, same, ignored);
    std::fclose(same);
    EXPECT_EQ(reader.ReadMessageText(), "message 1");
    EXPECT_EQ(reader.ReadMessageText(), "message 2");
    EXPECT_TRUE(reader.LanguageFileValid());
    reader.Close();
    // After Close, reads give empty text and the reader reports the file as invalid.
    EXPECT_EQ(reader.ReadLanguageText(), "");
    EXPECT_FALSE(reader.LanguageFileValid());
}

TEST_F(LanguageFile, WriterNeedsEveryText)
{
    TLanguage incomplete = SampleLanguage();
    incomplete.Captions.pop_back();
    // A list one caption short makes the write fail before any file is created.
    EXPECT_FALSE(WriteLanguageFile(path, incomplete));
    EXPECT_FALSE(std::filesystem::exists(path));
}
