// convert: loads a puzzle, style or printer-style file and saves it again in
// the current format, optionally as another file type.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"

#include <cstdio>

namespace rindo::cli {

int Convert(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const auto typeName = TakeOption(args, "--type");
    const auto type = typeName ? FileTypeFromName(*typeName) : std::nullopt;
    if (args.size() != 2 || (typeName && !type)) {
        std::fprintf(stderr, "rindo-cli convert: expected IN OUT [--type puzzle|style|printer-style]\n");
        return 2;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    const auto header = LoadPuzzleFile("convert", args[0], puzzle);
    if (!header)
        return 1;
    if (!SaveToFile(puzzle, args[1], type.value_or(header->Type))) {
        std::fprintf(stderr, "rindo-cli convert: cannot write %s\n", args[1].c_str());
        return 1;
    }
    return 0;
}

} // namespace rindo::cli
