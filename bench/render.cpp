// Rendering a full 50 x 50 puzzle to a 24-bit bitmap at 32 pixels per square,
// as the image export does: letters everywhere, a clue square with text and
// arrows in every fifth column, coloured squares and a thick line per row.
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

void FillPuzzle(TRindo& r)
{
    r.NewPuzzle(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            if ((x + 2 * y) % 5 == 0) {
                r.SetCellKind(x, y, ckClue);
                TClueSquare& clue = *r.Cell(x, y).As<TClueSquare>();
                clue.Text = "Kis\r\nfoly\xF3\r\n-\r\nR\xF3mai\r\nsz\xE1m";
                clue.Arrows = arRight | arDown;
            } else {
                TNBetu& square = *r.Letter(x, y);
                square.Letter = char('A' + (x * 7 + y) % 26);
                if ((x * y) % 11 == 0)
                    square.Color = RGBColor(255, 245, 200);
            }
        }
    for (int y = 0; y < 50; ++y)
        r.SetEdgeAt(25, y, sideRight, edgeThick, true);
    r.Renumber(-1, -1);
    r.ApplyViewButton(0);
}

void RenderToBitmap(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    for (auto _ : state) {
        QImage image = RenderToImage(renderer);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderToBitmap)->Unit(benchmark::kMillisecond);

void RenderToBmpFile(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    for (auto _ : state) {
        std::string bytes = EncodeBmp(ToRgbImage(RenderToImage(renderer)));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(RenderToBmpFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
