// Recovery copies: the input is a copy's record, a NUL byte and its puzzle
// file, claimed and read as the editor's offer reads them; a copy read whole
// is opened in place of another puzzle.
#include "FuzzSupport.h"
#include "files/RecoveryCopies.h"
#include "model/PuzzleCopy.h"
#include "model/Rindo.h"

#include <filesystem>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    const std::string folder = scratch.Folder("recovery");
    std::filesystem::create_directories(folder);
    const std::string input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    fuzz::WriteFile(folder + "fuzzed.txt", input.substr(0, split));
    fuzz::WriteFile(folder + "fuzzed.kvw", split == std::string::npos ? "" : input.substr(split + 1));

    const TLeftCopies left = ClaimLeftCopies(folder);
    for (const TLeftCopy& copy : left.Copies) {
        TRindo opened;
        opened.NewPuzzle(10, 10);
        copy.Puzzle->CopyTo(opened);
        opened.Renumber(-1, -1);
    }
    return 0;
}
