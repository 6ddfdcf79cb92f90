// Loading puzzle, style and printer-style files of every version.
#include "files/PuzzleFile.h"

#include "files/GridRecords.h"
#include "files/PageItems.h"
#include "files/PictureBlocks.h"
#include "files/PictureNames.h"
#include "files/PuzzleFileHeaders.h"
#include "files/PuzzleStreams.h"
#include "files/SettingsBlock.h"
#include "files/StoredValues.h"
#include "model/Rindo.h"
#include "model/SettingFields.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace rindo {

namespace {

std::string WithFolder(const std::string& fileName)
{
    namespace fs = std::filesystem;
    // A name that already carries a folder part is returned unchanged. A bare name gets the
    // current directory prepended, so "a.rnd" run in /work becomes "/work/a.rnd". If the current
    // directory cannot be found, the bare name is kept.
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
    // The format fixes this order: settings, then grid, then marker counters.
    ReadSettingsBlock(in, r, version);
    ReadGrid(in, r, folder);
    // A failed mend marks the input failed, so the whole load returns false.
    if (!MendPictureBlocks(r))
        in.Fail();
    ReadFields(in, r, MarkerCounterFields);
    r.ResetMargin();
}

// Everything after the header, into a puzzle whose undo history is cleared.
bool ReadContent(TPuzzleInput& in, TRindo& r, const TPuzzleFileHeader& header, const std::string& folder)
{
    // Printer-style files hold only the page layout, so scroll and cursor are reset only for files
    // with a grid.
    const bool hasGrid = header.Type != ftPrinterStyle;
    if (hasGrid) {
        r.ScrollX = r.ScrollY = 0;
        r.Anchor = r.Cursor = TPoint{};
    }
    // The seed follows the header in plain form; the reserved integer after it is already
    // scrambled.
    in.StartScrambling();
    int32_t reserved = 0;
    in.Int(reserved);
    if (hasGrid)
        ReadPuzzleContent(in, r, header.Version, folder);
    ReadPageLayout(in, r, header.TenPageItems);
    // The puzzle is marked clean before Ok is checked; a failed read is reported only through the
    // return value.
    r.MarkClean();
    return in.Ok();
}

using TFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFileHandle OpenForReading(const std::string& fileName)
{
    return {std::fopen(fileName.c_str(), "rb"), &std::fclose};
}

void StartReading(TRindo& r)
{
    // Undo and redo are cleared even when the file then cannot be opened.
    r.ClearUndo();
    r.ClearRedo();
    r.DrawEnabled = 1;
}

} // namespace

bool LoadFromFile(TRindo& r)
{
    // The name is made absolute first, so the picture folder below comes from a full path.
    r.FileName = WithFolder(r.FileName);
    StartReading(r);
    const TFileHandle file = OpenForReading(r.FileName);
    if (!file)
        return false;
    const std::string folder = PuzzleFolderOf(r.FileName);
    TPuzzleInput in(file.get());
    const auto header = in.Header();
    // Style and printer-style files, and unknown headers, clear FileName. The content of a style
    // file is still read.
    if (!header || header->Type != ftPuzzle)
        r.FileName.clear();
    return header && ReadContent(in, r, *header, folder);
}

bool ReadPuzzleCopy(TRindo& r, const std::string& fileName, const std::string& pictureFolder)
{
    StartReading(r);
    const TFileHandle file = OpenForReading(fileName);
    if (!file)
        return false;
    TPuzzleInput in(file.get());
    const auto header = in.Header();
    // Only a puzzle file is accepted here. FileName is left alone and picture names resolve
    // against the caller's folder.
    return header && header->Type == ftPuzzle && ReadContent(in, r, *header, pictureFolder);
}

} // namespace rindo
