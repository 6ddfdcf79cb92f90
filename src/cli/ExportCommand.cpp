// export: renders a puzzle in one of the three views and writes it as a picture
// (bitmap, GIF, JPEG, PNG, metafile, SVG or PDF), or writes its RTF document,
// HTML page or text file, by the output's extension; or saves its style.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/OffscreenApplication.h"
#include "cli/PuzzleLoading.h"

#include "base/FileNames.h"
#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "export/DocumentFormat.h"
#include "export/HtmlExport.h"
#include "export/ImageFormat.h"
#include "export/RtfExport.h"
#include "export/TextExport.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "qt/PictureExport.h"
#include "qt/QtFonts.h"
#include "qt/QtPictureLoader.h"
#include "render/Renderer.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace rindo::cli {

namespace {

// Filled by CLI11 through the shared_ptr in AddExportCommand. Exactly one of output and style is
// given, as the option group requires.
struct TExportArguments {
    std::string file;
    std::string output;
    std::string style;
    int view = 1; // puzzle
    // --cell accepts 32 to 512.
    int cell = 64; // clue text of five rows stays readable
    // --bpp accepts 4, 8 or 24. HTML pictures ignore it and are always 8-bit GIF.
    int bits = 24;
    TRtfContent rtf;
    THtmlContent html;
};

// The headings and picture names of documents, and the letters of the lists,
// come from the language file.
bool ReadLanguage()
{
    // The language file is looked up in the default data folder. When it cannot be read, the
    // export stops before anything is rendered.
    const TFolders folders = FoldersFor(DefaultDataFolder());
    TLanguage language;
    if (!LoadLanguageFile(folders.LanguageFile, language)) {
        std::fprintf(stderr, "rindo-cli export: cannot read the language file %s\n", folders.LanguageFile.c_str());
        return false;
    }
    ApplyLanguage(language);
    return true;
}

bool WriteDocument(TRenderer& renderer, TDocumentFormat format, const TExportArguments& a)
{
    // Clue lists are built first for every document format, since each writer reads them from the
    // puzzle.
    renderer.Rindo.BuildClueLists();
    switch (format) {
    case TDocumentFormat::Rtf:
        return WriteRtfDocument(renderer, TQtTextMeasurer(), a.rtf, a.output);
    case TDocumentFormat::Html:
        // Each picture the page needs is encoded as an 8-bit GIF, whatever --bpp says.
        return WriteHtmlDocument(renderer, a.html, a.cell, a.output, [](TRenderer& drawn, std::string& bytes) {
            return EncodePicture(drawn, TImageFormat::Gif, 8, bytes);
        });
    case TDocumentFormat::Text:
        return WriteTextDocument(renderer.Rindo, a.output);
    }
    // Reached only for a format value outside the three cases, and reported as not written.
    return false;
}

int SaveStyle(const TExportArguments& a, TRindo& puzzle)
{
    // The extension is checked before writing, so a wrongly named style file is refused without
    // touching the disk.
    if (!HasExtension(a.style, "kvs")) {
        std::fprintf(stderr, "rindo-cli export: %s: a style file is named .kvs\n", a.style.c_str());
        return 1;
    }
    if (!SaveToFile(puzzle, a.style, ftStyle)) {
        ReportCannotWrite("export", a.style);
        return 1;
    }
    return 0;
}

// Checks the output extension before loading anything. Then it saves the style, or renders a
// picture, or writes a document. Only documents need the language file, and only pictures and
// documents start the offscreen application.
int Export(const TExportArguments& a)
{
    const auto picture = ImageFormatForFile(a.output);
    const auto document = DocumentFormatForFile(a.output);
    // With --style the output name is never looked at. Otherwise "-o x.doc" is refused here,
    // before the puzzle file is read.
    if (a.style.empty() && !picture && !document) {
        std::fprintf(stderr,
                     "rindo-cli export: %s: use .bmp, .gif, .jpg, .png, .wmf, .svg, .pdf, .rtf, .htm, .html or .txt\n",
                     a.output.c_str());
        return 1;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    if (!LoadPuzzleFile("export", a.file, puzzle))
        return 1;
    if (!a.style.empty())
        return SaveStyle(a, puzzle);
    if (document && !ReadLanguage())
        return 1;
    puzzle.Renumber(-1, -1);
    // The view index follows the views list: 0 full, 1 puzzle, 2 solution.
    puzzle.ApplyViewButton(a.view);

    // Kept in a variable so the offscreen application lives until writing is done, since the
    // loader and renderer are created after it.
    const auto application = StartOffscreenApplication();
    TQtPictureLoader loader;
    TRenderer renderer(puzzle, &loader);
    renderer.SetCellSize(a.cell);
    // When the output is not a document, the check above guarantees that picture holds a format.
    const bool written =
        document ? WriteDocument(renderer, *document, a) : WritePicture(renderer, *picture, a.bits, a.output);
    if (!written) {
        ReportCannotWrite("export", a.output);
        return 1;
    }
    return 0;
}

void AddContentFlags(CLI::App& command, TExportArguments& a)
{
    // Each flag can only switch a default-true content field off. It binds by reference into a,
    // whose shared_ptr owner keeps the fields alive.
    auto off = [&command](const std::string& name, bool& on, const std::string& description) {
        command.add_flag_callback(name, [&on] { on = false; }, description);
    };
    off("--no-pictures", a.rtf.Pictures, "RTF: leave out the pictures of puzzle and solution");
    off("--no-table", a.rtf.Table, "RTF: leave out the grid table");
    off("--no-texts", a.rtf.Texts, "RTF: leave out title, introduction and definitions");
    off("--no-puzzle", a.html.Puzzle, "HTML: leave out introduction, puzzle picture and definitions");
    off("--no-solution", a.html.Solution, "HTML: leave out the solution picture");
}

} // namespace

void AddExportCommand(CLI::App& app)
{
    CLI::App& command =
        *app.add_subcommand("export", "Draws a puzzle into a picture file, writes its documents or saves its style");
    auto a = std::make_shared<TExportArguments>();
    command.add_option("FILE", a->file, "Puzzle to export")->required();
    // require_option(1) makes -o and --style exclusive, and one of them mandatory.
    CLI::Option_group& outputs = *command.add_option_group("output", "What to write (one of them)");
    outputs.add_option("-o,--output", a->output,
                       "Picture (.bmp, .gif, .jpg, .png, .wmf, .svg, .pdf) or document (.rtf, .htm, .html, .txt)");
    outputs.add_option("--style", a->style, "Style file (.kvs) with the puzzle's settings");
    outputs.require_option(1);
    const std::vector<std::string> views = {"full", "puzzle", "solution"}; // in the order of the view buttons
    AddChoice(command, "--view", views, [a](int view) { a->view = view; }, "What a picture shows")
        ->default_str(views[size_t(a->view)]);
    command.add_option("--cell", a->cell, "Size of a square in pixels (pictures and the pictures of a page)")
        ->check(CLI::Range(32, 512))
        ->capture_default_str();
    command.add_option("--bpp", a->bits, "Bits per pixel of a bitmap")
        ->check(CLI::IsMember({4, 8, 24}))
        ->capture_default_str();
    AddContentFlags(command, *a);
    OnRun(command, [a] { return Export(*a); });
}

} // namespace rindo::cli
