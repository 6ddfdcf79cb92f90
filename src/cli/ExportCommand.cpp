// export: renders a puzzle in one of the three views and writes it as a picture
// (bitmap, GIF, JPEG, PNG, metafile, SVG or PDF, by the output's extension).
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"

#include "export/ImageFormat.h"
#include "qt/PictureExport.h"
#include "lexicon/GDB.h"
#include "render/Renderer.h"
#include "qt/QtPictureLoader.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace rindo::cli {

namespace {

const char* const Usage = "rindo-cli export: expected FILE -o OUT [--view full|puzzle|solution] [--cell PIXELS] "
                          "[--bpp 4|8|24]\n";

std::optional<int> ViewButton(const std::string& name)
{
    const char* const Names[] = {"full", "puzzle", "solution"};
    for (int button = 0; button < 3; ++button)
        if (name == Names[button])
            return button;
    return std::nullopt;
}

std::optional<int> BitsPerPixel(const std::string& text)
{
    const auto bits = IntegerIn(text, 4, 24);
    return bits && (*bits == 4 || *bits == 8 || *bits == 24) ? bits : std::nullopt;
}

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

} // namespace

int Export(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const auto out = TakeOption(args, "-o");
    const auto view = ViewButton(TakeOption(args, "--view").value_or("puzzle"));
    const auto cell = IntegerIn(TakeOption(args, "--cell").value_or("32"), 32, 512);
    const auto bits = BitsPerPixel(TakeOption(args, "--bpp").value_or("24"));
    if (!out || args.size() != 1 || !view || !cell || !bits) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const auto format = ImageFormatForFile(*out);
    if (!format) {
        std::fprintf(stderr, "rindo-cli export: %s: use .bmp, .gif, .jpg, .png, .wmf, .svg or .pdf\n", out->c_str());
        return 1;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    if (!LoadPuzzleFile("export", args[0], puzzle))
        return 1;
    puzzle.Renumber(-1, -1);
    puzzle.ApplyViewButton(*view);

    const auto application = StartOffscreenApplication();
    TQtPictureLoader loader;
    TRenderer renderer(puzzle, &loader);
    renderer.SetCellSize(*cell);
    if (!WritePicture(renderer, *format, *bits, *out)) {
        std::fprintf(stderr, "rindo-cli export: cannot write %s\n", out->c_str());
        return 1;
    }
    return 0;
}

} // namespace rindo::cli
