// Loading puzzle, style and printer-style files of every version.
#include "files/GridRecords.h"
#include "files/PageItems.h"
#include "files/PictureBlocks.h"
#include "files/PictureNames.h"
#include "files/PuzzleFileHeaders.h"
#include "files/PuzzleStreams.h"
#include "files/SettingsBlock.h"
#include "model/Rindo.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace rindo {

namespace {

std::string WithFolder(const std::string& fileName)
{
    namespace fs = std::filesystem;
    if (fs::path(fileName).has_parent_path())
        return fileName;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? fileName : (current / fileName).string();
}

// Settings, grid and marker counters of puzzle and style files.
void ReadPuzzleContent(TPuzzleInput& in, TRindo& r, TFileVersion version, const std::string& folder)
{
    // Squares outside the new size must not keep records of the old puzzle.
    r.FreeCells();
    ReadSettingsBlock(in, r, version);
    ReadGrid(in, r, folder);
    if (!MendPictureBlocks(r))
        in.Fail();
    in.Int(r.NextMarkNumber);
    in.Int(r.NextCircleNumber);
    r.ResetMargin();
}

} // namespace

bool TRindo::LoadFromFile()
{
    FileName = WithFolder(FileName);
    ClearUndo();
    ClearRedo();
    DrawEnabled = 1;

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(FileName.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    const std::string folder = PuzzleFolderOf(FileName);
    TPuzzleInput in(file.get());
    const auto header = in.Header();
    if (!header || header->Type != ftPuzzle)
        FileName.clear();
    if (!header)
        return false;

    const bool hasGrid = header->Type != ftPrinterStyle;
    if (hasGrid) {
        ScrollX = ScrollY = 0;
        Anchor = Cursor = TPoint{};
    }
    in.StartScrambling();
    int32_t reserved = 0;
    in.Int(reserved);
    if (hasGrid)
        ReadPuzzleContent(in, *this, header->Version, folder);
    ReadPageLayout(in, *this, header->TenPageItems);
    Modified = 0;
    return in.Ok();
}

} // namespace rindo
