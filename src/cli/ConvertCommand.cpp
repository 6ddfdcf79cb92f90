// convert: loads a puzzle, style or printer-style file and saves it again in
// the current format, optionally as another file type.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rindo::cli {

namespace {

struct TConvertArguments {
    std::string input;
    std::string output;
    std::optional<TFileType> type; // the input's when not given
};

int Convert(const TConvertArguments& a)
{
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    const auto header = LoadPuzzleFile("convert", a.input, puzzle);
    if (!header)
        return 1;
    if (!SaveToFile(puzzle, a.output, a.type.value_or(header->Type))) {
        ReportCannotWrite("convert", a.output);
        return 1;
    }
    return 0;
}

} // namespace

void AddConvertCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand(
        "convert", "Loads a puzzle, style or printer-style file and saves it in the current format");
    auto a = std::make_shared<TConvertArguments>();
    command.add_option("IN", a->input, "File to load")->required();
    command.add_option("OUT", a->output, "File to write")->required();
    std::vector<std::string> typeNames;
    for (int type = ftPuzzle; type <= ftPrinterStyle; ++type)
        typeNames.push_back(FileTypeName(TFileType(type)));
    AddChoice(command, "--type", typeNames, [a](int type) { a->type = TFileType(type); },
              "Type of file to write; the loaded file's type when not given");
    OnRun(command, [a] { return Convert(*a); });
}

} // namespace rindo::cli
