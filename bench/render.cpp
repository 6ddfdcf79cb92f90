// Rendering a full 50 x 50 puzzle with clue squares to a 24-bit bitmap at 32
// pixels per square, as the image export does.
#include "CluePuzzle.h"
#include "export/BmpWriter.h"
#include "model/Rindo.h"
#include "qt/PictureExport.h"
#include "qt/QtRendering.h"
#include "render/Renderer.h"
#include "QtBenchmarkMain.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace rindo;

void RenderToBitmap(benchmark::State& state)
{
    TRindo rindo;
    bench::FillCluePuzzle(rindo);
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    // Puzzle and renderer are built once; only painting into a QImage is timed, and passing the
    // pixel pointer to DoNotOptimize keeps the render from being dropped.
    for (auto _ : state) {
        QImage image = RenderToImage(renderer);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderToBitmap)->Unit(benchmark::kMillisecond);

void RenderToBmpFile(benchmark::State& state)
{
    TRindo rindo;
    bench::FillCluePuzzle(rindo);
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    // Same render as above plus the RGB conversion and BMP encoding, so the difference from
    // RenderToBitmap is the export's own cost.
    for (auto _ : state) {
        std::string bytes = EncodeBmp(ToRgbImage(RenderToImage(renderer)));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(RenderToBmpFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication rather than QApplication, as nothing here creates a widget.
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
