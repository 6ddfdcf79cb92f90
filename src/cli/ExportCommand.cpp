// export: renders a puzzle in one of the three views and writes it as a picture
// (bitmap, GIF, JPEG, PNG, metafile, SVG or PDF, by the output's extension).
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"

#include "export/ImageFormat.h"
#include "lexicon/GDB.h"
#include "qt/PictureExport.h"
#include "qt/QtPictureLoader.h"
#include "render/Renderer.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace rindo::cli {

namespace {

struct TExportArguments {
    std::string file;
    std::string output;
    int view = 1; // puzzle
    int cell = 64; // clue text of five rows stays readable
    int bits = 24;
};

// Fonts and image plugins need a GUI application; the command draws off screen.
std::unique_ptr<QGuiApplication> StartOffscreenApplication()
{
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rindo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int Export(const TExportArguments& a)
{
    const auto format = ImageFormatForFile(a.output);
    if (!format) {
        std::fprintf(stderr, "rindo-cli export: %s: use .bmp, .gif, .jpg, .png, .wmf, .svg or .pdf\n",
                     a.output.c_str());
        return 1;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    if (!LoadPuzzleFile("export", a.file, puzzle))
        return 1;
    puzzle.Renumber(-1, -1);
    puzzle.ApplyViewButton(a.view);

    const auto application = StartOffscreenApplication();
    TQtPictureLoader loader;
    TRenderer renderer(puzzle, &loader);
    renderer.SetCellSize(a.cell);
    if (!WritePicture(renderer, *format, a.bits, a.output)) {
        ReportCannotWrite("export", a.output);
        return 1;
    }
    return 0;
}

} // namespace

void AddExportCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand("export", "Draws a puzzle into a picture file");
    auto a = std::make_shared<TExportArguments>();
    command.add_option("FILE", a->file, "Puzzle to draw")->required();
    command.add_option("-o,--output", a->output, "Picture to write: .bmp, .gif, .jpg, .png, .wmf, .svg or .pdf")
        ->required();
    const std::vector<std::string> views = {"full", "puzzle", "solution"}; // in the order of the view buttons
    AddChoice(command, "--view", views, [a](int view) { a->view = view; }, "What to draw")
        ->default_str(views[size_t(a->view)]);
    command.add_option("--cell", a->cell, "Size of a square in pixels")
        ->check(CLI::Range(32, 512))
        ->capture_default_str();
    command.add_option("--bpp", a->bits, "Bits per pixel of a bitmap")
        ->check(CLI::IsMember({4, 8, 24}))
        ->capture_default_str();
    OnRun(command, [a] { return Export(*a); });
}

} // namespace rindo::cli
