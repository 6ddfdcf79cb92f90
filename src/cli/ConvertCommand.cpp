// convert: loads a puzzle, style or printer-style file, or imports an ipuz or
// .puz file, and saves it again in the current format, optionally as another
// file type, or exports it as ipuz or .puz; the formats go by extension.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"

#include "files/ExchangeFile.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rindo::cli {

namespace {

struct TConvertArguments {
    std::string input;
    std::string output;
    // Converted straight from the index AddChoice passes, in the order of typeNames.
    std::optional<TFileType> type; // the input's when not given
};

void ReportWarnings(const TExchangeReport& report)
{
    for (const std::string& warning : report.Warnings)
        std::fprintf(stderr, "rindo-cli convert: warning: %s\n", warning.c_str());
}

// Returns the loaded file's type: the header's type for an own-format file, and ftPuzzle for every
// imported ipuz or .puz. Returns nullopt on failure.
std::optional<TFileType> Load(const std::string& path, TRindo& puzzle)
{
    if (ExchangeFormatOf(path) == TExchangeFormat::Own) {
        const auto header = LoadPuzzleFile("convert", path, puzzle);
        return header ? std::optional(header->Type) : std::nullopt;
    }
    TExchangeReport report;
    const bool read = ImportPuzzle(path, puzzle, report);
    // Warnings are printed even when the import fails, before the error line.
    ReportWarnings(report);
    if (!read) {
        std::fprintf(stderr, "rindo-cli convert: %s\n", report.Error.c_str());
        return std::nullopt;
    }
    return ftPuzzle;
}

// An own-format output is written as the --type type when given, else as the loaded type. Any
// other extension is exported, with the import's warnings and error reported the same way.
bool Save(TRindo& puzzle, const TConvertArguments& a, TFileType loadedType)
{
    if (ExchangeFormatOf(a.output) == TExchangeFormat::Own) {
        if (SaveToFile(puzzle, a.output, a.type.value_or(loadedType)))
            return true;
        ReportCannotWrite("convert", a.output);
        return false;
    }
    // Numbers are rebuilt from the grid before an export.
    puzzle.Renumber(-1, -1);
    TExchangeReport report;
    const bool written = ExportPuzzle(puzzle, a.output, report);
    ReportWarnings(report);
    if (!written)
        std::fprintf(stderr, "rindo-cli convert: %s\n", report.Error.c_str());
    return written;
}

int Convert(const TConvertArguments& a)
{
    // An empty lexicon only gives the puzzle a Lexicon pointer; convert opens no lexicons.
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    const std::optional<TFileType> type = Load(a.input, puzzle);
    // Save runs only when Load returned a type.
    return type && Save(puzzle, a, *type) ? 0 : 1;
}

} // namespace

void AddConvertCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand(
        "convert",
        "Converts between puzzle files (.kvw, .kvs, .kvp), ipuz (.ipuz) and Across Lite (.puz) by extension");
    auto a = std::make_shared<TConvertArguments>();
    command.add_option("IN", a->input, "File to load")->required();
    command.add_option("OUT", a->output, "File to write")->required();
    std::vector<std::string> typeNames;
    // Lists the names in enum order from ftPuzzle to ftPrinterStyle, which is the order of the
    // indices AddChoice hands back.
    for (int type = ftPuzzle; type <= ftPrinterStyle; ++type)
        typeNames.push_back(FileTypeName(TFileType(type)));
    AddChoice(command, "--type", typeNames, [a](int type) { a->type = TFileType(type); },
              "Type of our own file to write; the loaded file's type when not given");
    OnRun(command, [a] { return Convert(*a); });
}

} // namespace rindo::cli
