// Printing a page that holds the whole 50 x 50 puzzle and its two definition
// lists: the print window's preview redraw and rindo-cli print writing the PDF
// (the program's start included).
#include "QtBenchmarkMain.h"
#include "editor/print/PrintWindow.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/QtDialogs.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "BuildPaths.h"

#include <QApplication>
#include <QPrinter>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace rindo;

// Words of four letters between black squares, each with a definition of a
// few words, numbered; the grid on the upper half of an A4 page, the across
// and down lists below it.
void FillPuzzle(TRindo& r)
{
    r.NewPuzzle(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            if (x % 5 == 4 && y % 5 == 4) {
                r.SetCellKind(x, y, ckBlack);
                continue;
            }
            r.Letter(x, y)->Letter = char('A' + (x * 7 + y) % 26);
        }
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            r.UpdateWordStarts(x, y);
    r.Renumber(-1, -1);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (TNBetu* square = r.Letter(x, y)) {
                square->AcrossDefinition = "V\xEDzszintes meghat\xE1roz\xE1s " + std::to_string(x);
                square->DownDefinition = "F\xFCgg\xF5leges meghat\xE1roz\xE1s " + std::to_string(y);
            }
    const int width = 2480, height = 3508; // A4 at 300 pixels per inch
    r.PageWidth = width;
    r.PageHeight = height;
    auto place = [&r](int n, int left, int top, int w, int h) {
        TPageItem& item = r.PageItems[size_t(n - 1)];
        item = {1, top, left, h, w, item.Text, item.FontName, 6, 1, 1, 0};
    };
    place(1, 200, 150, 1500, 1500);
    place(6, 150, 1700, 1050, 0);
    place(7, 1280, 1700, 1050, 0);
}

struct TPrintSetup {
    TRindo rindo;
    TRenderer renderer{rindo};
    // The print window asks no file dialog here; the store stays empty.
    QSettings store{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rindo-bench")};
    QtDialogs dialogs{store};
    EditorState state{rindo, renderer, dialogs};
    TPrintSetup() { FillPuzzle(rindo); }
};

void PrintPreviewRedraw(benchmark::State& state)
{
    TPrintSetup setup;
    PrintWindow window(setup.state);
    window.printer->setOutputFormat(QPrinter::PdfFormat);
    window.printer->setPageSize(QPageSize(QPageSize::A4));
    window.resize(1600, 1000);
    window.show();
    for (auto _ : state)
        window.redrawPage();
}
BENCHMARK(PrintPreviewRedraw)->Unit(benchmark::kMillisecond);

void CliPrintToPdf(benchmark::State& state)
{
    TPrintSetup setup;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rindo-print-bench";
    std::filesystem::create_directories(folder);
    const std::string puzzle = (folder / "big.kvw").string();
    const std::string pdf = (folder / "big.pdf").string();
    if (!SaveToFile(setup.rindo, puzzle, ftPuzzle)) {
        state.SkipWithError("cannot write the puzzle");
        return;
    }
    const std::string command = buildpaths::CliProgram() + " print '" + puzzle + "' -o '" + pdf + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("rindo-cli print failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(CliPrintToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
