// A full repaint of the grid view: the clue puzzle of the drawing benchmarks at
// zoom level 4 on a 1600 x 1000 screen, the main window fitted to it as the
// editor does, every visible square drawn again into the view.
#include "CluePuzzle.h"
#include "QtBenchmarkMain.h"
#include "editor/state/EditorState.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/widgets/QtDialogs.h"
#include "editor/state/ZoomSizes.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <QApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace rindo;

constexpr int ScreenWidth = 1600, ScreenHeight = 1000;
constexpr int ZoomLevel = 4;

void GridViewRepaint(benchmark::State& state)
{
    TRindo rindo;
    bench::FillCluePuzzle(rindo);
    TRenderer renderer(rindo);
    // No file dialog opens here; the store stays empty.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rindo-bench"));
    QtDialogs dialogs(store);
    EditorState editor{rindo, renderer, dialogs};
    MainWindow window(editor);
    editor.mainWindow = &window;
    const QSize screen = window.screenSize();
    if (screen != QSize(ScreenWidth, ScreenHeight)) {
        state.SkipWithError("the screen is not 1600 x 1000");
        return;
    }
    editor.zoomSizes = ComputeZoomSizes(screen.width(), screen.height());
    editor.zoomLevel = ZoomLevel;
    renderer.SetCellSize(editor.zoomSizes[size_t(ZoomLevel)]);
    window.fitToPuzzle();
    for (auto _ : state)
        window.gridView->RedrawView();
    state.counters["square_px"] = renderer.CellSize;
    state.counters["view_w"] = window.gridView->width();
    state.counters["view_h"] = window.gridView->height();
}
BENCHMARK(GridViewRepaint)->Unit(benchmark::kMillisecond);

// The offscreen platform's one screen, 1600 x 1000 at 96 dots per inch.
void UseScreen()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "rindo-bench-screen.json";
    std::ofstream(config) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )" << ScreenWidth
                          << R"(, "height": )" << ScreenHeight
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config.string()));
}

} // namespace

int main(int argc, char** argv)
{
    UseScreen();
    return RunQtBenchmarks<QApplication>(argc, argv);
}
