// Saving puzzle, style and printer-style files (always the newest version).
#include "files/PuzzleFile.h"

#include "base/AtomicFile.h"
#include "files/GridRecords.h"
#include "files/PageItems.h"
#include "files/PictureNames.h"
#include "files/PuzzleFileHeaders.h"
#include "files/PuzzleStreams.h"
#include "files/SettingsBlock.h"
#include "files/StoredValues.h"
#include "model/Rindo.h"
#include "model/SettingFields.h"

#include <random>

namespace rindo {

namespace {

// The sum of four random numbers below 2^30, wrapping in 32 bits.
uint32_t FreshSeed()
{
    // Per thread: recovery copies are written on a worker while the puzzle may be saved.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<uint32_t> part(0, (1u << 30) - 1);
    uint32_t seed = 0;
    for (int i = 0; i < 4; ++i)
        seed += part(random);
    return seed;
}

void WritePuzzleContent(TPuzzleOutput& out, const TRindo& r, TFileType type, const std::string& folder)
{
    const bool style = type == ftStyle;
    WriteSettingsBlock(out, r);
    WriteGrid(out, r, folder, style);
    // A style file starts its markers afresh.
    ForEachField(MarkerCounterFields, [&](const auto& field) { WriteValue(out, style ? 1 : r.*field.Member); });
}

bool WriteFile(const TRindo& r, const std::string& fileName, TFileType type, const std::string& pictureFolder)
{
    return ReplaceFile(fileName, [&](std::FILE* file) {
        TPuzzleOutput out(file);
        out.Header(WrittenPuzzleFileHeader(type));
        out.StartScrambling(FreshSeed());
        out.Int(0); // reserved
        if (type != ftPrinterStyle)
            WritePuzzleContent(out, r, type, pictureFolder);
        WritePageLayout(out, r);
        return out.Ok();
    });
}

} // namespace

bool SaveToFile(TRindo& r, const std::string& fileName, int fileType)
{
    if (fileType < ftPuzzle || fileType > ftPrinterStyle)
        return false;
    const auto type = static_cast<TFileType>(fileType);
    const bool written = WriteFile(r, fileName, type, PuzzleFolderOf(fileName));
    // Only the puzzle itself is saved by a puzzle file.
    if (written && type == ftPuzzle)
        r.MarkClean();
    return written;
}

bool WritePuzzleCopy(const TRindo& r, const std::string& fileName, const std::string& pictureFolder)
{
    return WriteFile(r, fileName, ftPuzzle, pictureFolder);
}

} // namespace rindo
