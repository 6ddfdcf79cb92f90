// A failed export leaves the file that was there before as it was: every
// writer, stopped by a full disk, keeps the old page or picture byte for byte
// and leaves no half-written file beside it.
#include "QtRenderFixture.h"

#include "FileSizeLimit.h"
#include "export/HtmlExport.h"
#include "export/RtfExport.h"
#include "export/TextExport.h"
#include "qt/QtFonts.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace rindo {
namespace {

using test::QtRenderTest;

// Reads the whole file in binary, so the checks below compare the old contents byte for byte.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Collects the names of the folder's direct entries into a sorted set, so two listings are equal
// only when no entry was added or removed.
std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class FailedExportTest : public QtRenderTest {
protected:
    // Gives two page items text with bytes above 127 and one square a letter, then builds the clue
    // lists, so each writer has more than an empty puzzle to write.
    void SetUp() override
    {
        QtRenderTest::SetUp();
        rindo.PageItems[8].Text = "C\xEDm";
        rindo.PageItems[9].Text = "Bevezet\xF5";
        rindo.Letter(2, 2)->Letter = 'A';
        rindo.BuildClueLists();
    }
    // The text measurer the RTF writer is given.
    TQtTextMeasurer measurer;
};

TEST_F(FailedExportTest, EveryWriterKeepsTheOldFileWhenTheDiskIsFull)
{
    // The HTML writer takes an encoder for the pictures it writes beside the page; this one
    // encodes them as 8-bit GIF.
    const TGifEncoder gif = [](TRenderer& r, std::string& bytes) {
        return EncodePicture(r, TImageFormat::Gif, 8, bytes);
    };
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        std::vector<std::string> (*files)(const std::string&); // what the writer writes for a path
    };
    // For writers that produce only the file they are given.
    auto only = [](const std::string& path) { return std::vector<std::string>{path}; };
    // The HTML writer also writes a puzzle picture and a solution picture, whose paths come from
    // the page path; all three must survive the failure.
    auto page = [](const std::string& path) {
        return std::vector<std::string>{path, PuzzlePicturePath(path), SolutionPicturePath(path)};
    };
    const Case cases[] = {
        {"p.png", [&](const std::string& p) { return WritePicture(renderer, TImageFormat::Png, 24, p); }, only},
        {"p.bmp", [&](const std::string& p) { return WritePicture(renderer, TImageFormat::Bmp, 8, p); }, only},
        {"p.wmf", [&](const std::string& p) { return WritePicture(renderer, TImageFormat::Wmf, 24, p); }, only},
        {"d.rtf", [&](const std::string& p) { return WriteRtfDocument(renderer, measurer, TRtfContent{}, p); }, only},
        {"d.htm", [&](const std::string& p) { return WriteHtmlDocument(renderer, THtmlContent{}, 16, p, gif); }, page},
        {"d.txt", [&](const std::string& p) { return WriteTextDocument(rindo, p); }, only},
    };
    // Each case gets its own scratch folder, so files left by one writer cannot show up in another
    // case's listing.
    for (const Case& c : cases) {
        test::ScratchFolder folder;
        const std::string path = folder.File(c.name);
        const std::vector<std::string> files = c.files(path);
        // Each file is seeded with text naming it, so an old file moved onto another file's path
        // would also be caught.
        for (const std::string& file : files)
            test::WriteBytes(file, "old " + file);
        // The listing is taken after seeding, so any extra file a failed write leaves behind shows
        // as a difference.
        const std::set<std::string> before = Listing(std::filesystem::path(path).parent_path());

        bool written = true;
        {
            // The limit holds only inside this block, so the second call to the writer, after the
            // block, runs without it.
            const FileSizeLimit limit(2);
            written = c.write(path);
        }
        EXPECT_FALSE(written) << c.name;
        for (const std::string& file : files)
            EXPECT_EQ(Bytes(file), "old " + file) << c.name;
        EXPECT_EQ(Listing(std::filesystem::path(path).parent_path()), before) << c.name << ": a file left behind";

        // With room on the disk the same writer does replace them.
        ASSERT_TRUE(c.write(path)) << c.name;
        for (const std::string& file : files)
            EXPECT_NE(Bytes(file), "old " + file) << c.name;
    }
}

} // namespace
} // namespace rindo
