// Title files: what is read goes into a puzzle that is saved and loaded again,
// and is written back as a title file; both ways must give the same lines.
#include "FuzzSupport.h"
#include "files/PuzzleFile.h"
#include "files/TitleFile.h"

#include <cstdlib>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    const std::string titlePath = (scratch.Root() / "fuzzed.txt").string();
    fuzz::WriteFile(titlePath, fuzz::Text(data, size));
    TTitleLines lines;
    if (!ReadTitleFile(titlePath, lines))
        return 0;

    TRindo rindo;
    rindo.NewPuzzle(3, 3);
    SetTitleLines(rindo, lines);
    const std::string puzzlePath = (scratch.Root() / "titled.kvw").string();
    if (!SaveToFile(rindo, puzzlePath, ftPuzzle))
        std::abort();
    TRindo loaded;
    loaded.FileName = puzzlePath;
    if (!LoadFromFile(loaded) || TitleLinesOf(loaded) != lines)
        std::abort();

    TTitleLines again;
    if (!WriteTitleFile(titlePath, lines) || !ReadTitleFile(titlePath, again) || again != lines)
        std::abort();
    return 0;
}
