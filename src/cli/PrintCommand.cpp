// print: lays out the puzzle's pages (or those of a printer style) as the
// print window does and writes them as a PDF file, one sheet per used page.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/OffscreenApplication.h"
#include "cli/PuzzleLoading.h"

#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "export/PrintLayout.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "qt/PrintDocument.h"
#include "qt/QtPictureLoader.h"
#include "render/Renderer.h"

#include <cstdio>
#include <memory>
#include <string>

namespace rindo::cli {

namespace {

struct TPrintArguments {
    std::string file;
    std::string output;
    std::string printerStyle;
};

// Compares the ending with ASCII case folding, so "OUT.PDF" matches ".pdf". A text shorter than
// the ending never matches.
bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    if (text.size() < end.size())
        return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower((unsigned char)text[text.size() - end.size() + i]) != std::tolower((unsigned char)end[i]))
            return false;
    return true;
}

// Takes the page size and the ten objects of a printer-style file.
bool UsePrinterStyle(TRindo& puzzle, const std::string& path)
{
    // Unreadable, and any value the switch does not list, falls through to the shared "cannot
    // read" message after the switch.
    switch (LoadPrinterStyle(puzzle, path)) {
    case TPrinterStyleLoad::Loaded:
        return true;
    case TPrinterStyleLoad::NotAPrinterStyle:
        std::fprintf(stderr, "rindo-cli print: %s is not a printer style\n", path.c_str());
        return false;
    case TPrinterStyleLoad::Unreadable:
        break;
    }
    std::fprintf(stderr, "rindo-cli print: cannot read the printer style %s\n", path.c_str());
    return false;
}

// The word list's labels name their length in the program's language.
void UseLanguageWhenThere()
{
    // If the language file is missing or incomplete, nothing is applied and the labels stay as
    // they are.
    TLanguage language;
    if (LoadLanguageFile(FoldersFor(DefaultDataFolder()).LanguageFile, language))
        ApplyLanguage(language);
}

// The .pdf ending is checked before anything is loaded. The puzzle is renumbered before the
// printer style replaces its page layout. The clue lists are built and the titles split before
// UsedPages checks that some object is placed on a page.
int Print(const TPrintArguments& a)
{
    if (!EndsWithNoCase(a.output, ".pdf")) {
        std::fprintf(stderr, "rindo-cli print: %s: the output is a .pdf file\n", a.output.c_str());
        return 1;
    }
    UseLanguageWhenThere();
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    if (!LoadPuzzleFile("print", a.file, puzzle))
        return 1;
    puzzle.Renumber(-1, -1);
    if (!a.printerStyle.empty() && !UsePrinterStyle(puzzle, a.printerStyle))
        return 1;
    puzzle.BuildClueLists();
    SplitTitles(puzzle);
    if (UsedPages(puzzle).empty()) {
        std::fprintf(stderr, "rindo-cli print: %s: no object is placed on a page\n", a.file.c_str());
        return 1;
    }
    // The application is held in a named variable so it stays alive while the pages are rendered.
    // It is null when an application already runs, and then that one serves.
    const auto application = StartOffscreenApplication();
    TQtPictureLoader loader;
    TRenderer renderer(puzzle, &loader);
    // Page items are counted from 1, so TitleItem - 1 is the index of the title item. Its text
    // becomes the PDF's title.
    if (!PrintToPdf(renderer, a.output, puzzle.PageItems[TitleItem - 1].Text)) {
        ReportCannotWrite("print", a.output);
        return 1;
    }
    return 0;
}

} // namespace

void AddPrintCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand("print", "Prints a puzzle's laid-out pages into a PDF file");
    auto a = std::make_shared<TPrintArguments>();
    command.add_option("FILE", a->file, "Puzzle to print")->required();
    command.add_option("-o,--output", a->output, "PDF file to write")->required();
    command.add_option("--printer-style", a->printerStyle, "Printer style (.kvp) whose layout is used");
    OnRun(command, [a] { return Print(*a); });
}

} // namespace rindo::cli
