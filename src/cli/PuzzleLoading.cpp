/*
 * Loads a puzzle, style or printer-style file into a fresh 10 x 10 puzzle for the commands, and
 * gives each file type its name for their output.
 */
#include "cli/PuzzleLoading.h"
#include "files/PuzzleFile.h"

#include <cstdio>

namespace rindo::cli {

namespace {

// FileTypeName indexes this array with a TFileType, so the order here follows that enum's values.
const char* const TypeNames[] = {"puzzle", "style", "printer-style"};

} // namespace

std::optional<TPuzzleFileHeader> LoadPuzzleFile(const char* command, const std::string& path, TRindo& r)
{
    const auto header = ReadPuzzleFileHeader(path);
    r.NewPuzzle(10, 10);
    r.FileName = path;
    // The header is read before the puzzle is reset, and FileName is set for LoadFromFile to use.
    // A missing header and a failed load give the same message.
    if (!header || !LoadFromFile(r)) {
        std::fprintf(stderr, "rindo-cli %s: cannot read %s as a puzzle, style or printer-style file\n", command,
                     path.c_str());
        return std::nullopt;
    }
    return header;
}

const char* FileTypeName(TFileType type)
{
    return TypeNames[type];
}

} // namespace rindo::cli
