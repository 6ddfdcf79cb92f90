// The document exports on a 50 x 50 puzzle with about a thousand definitions:
// the RTF document with its two metafile pictures and the grid table, the HTML
// page with both GIF pictures, and the text file.
#include "export/HtmlExport.h"
#include "export/RtfExport.h"
#include "export/TextExport.h"
#include "model/Rindo.h"
#include "qt/PictureExport.h"
#include "qt/QtFonts.h"
#include "render/Renderer.h"
#include "QtBenchmarkMain.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace rindo;

// Words of four letters between diagonals of black squares, a Hungarian
// definition on each.
void FillPuzzle(TRindo& r)
{
    // Every square of the 50 x 50 grid starts as a letter square; the loop then turns some black
    // and fills the rest.
    r.NewPuzzle(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // Black squares lie on diagonals where x - y is a multiple of five; the + 50 keeps the
            // left side non-negative, because x - y goes down to -49 and a negative remainder
            // would miss those squares. For example, (0, 5) gives 45 % 5 == 0, so it is black, and
            // each row has ten black squares with runs of four letters between them.
            if ((x - y + 50) % 5 == 0) {
                r.SetCellKind(x, y, ckBlack);
                continue;
            }
            TNBetu& square = *r.Letter(x, y);
            square.Letter = char('A' + (x * 7 + y) % 26);
            // Each definition carries its square's column or row number, so the texts differ from
            // square to square.
            square.AcrossDefinition = "Sz\xF3 a(z) " + std::to_string(x) + ". oszlopban, \xE1rv\xEDzt\xFBr\xF5";
            square.DownDefinition = "Lefel\xE9 a(z) " + std::to_string(y) + ". sorban";
        }
    // Word starts are worked out only once every black square is in place, so each square's flags
    // match the final pattern before numbering.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            r.UpdateWordStarts(x, y);
    r.Renumber(-1, -1);
    r.ApplyViewButton(0);
    // Builds AcrossList and DownList, which the definitions counter in RtfDocument reads.
    r.BuildClueLists();
}

// Output files go in the system temp folder; each benchmark writes the same file every round and
// deletes it at the end.
std::string Scratch(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void RtfDocument(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    TRenderer renderer(rindo);
    const TQtTextMeasurer measurer;
    const std::string path = Scratch("rindo-bench.rtf");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRtfDocument(renderer, measurer, {}, path));
    state.counters["definitions"] = double(rindo.AcrossList.size() + rindo.DownList.size());
    std::filesystem::remove(path);
}
BENCHMARK(RtfDocument)->Unit(benchmark::kMillisecond);

void HtmlPageWithGifs(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    TRenderer renderer(rindo);
    const std::string path = Scratch("rindo-bench.htm");
    // The HTML export gets its GIF pictures through this encoder, which draws the renderer's
    // picture with EncodePicture in GIF format.
    const TGifEncoder gif = [](TRenderer& drawn, std::string& bytes) {
        return EncodePicture(drawn, TImageFormat::Gif, 8, bytes);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteHtmlDocument(renderer, {}, 32, path, gif));
    // Removes the page and the two picture files written beside it, whose names come from the
    // page's path.
    std::filesystem::remove(path);
    std::filesystem::remove(PuzzlePicturePath(path));
    std::filesystem::remove(SolutionPicturePath(path));
}
BENCHMARK(HtmlPageWithGifs)->Unit(benchmark::kMillisecond);

void TextFile(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    const std::string path = Scratch("rindo-bench.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTextDocument(rindo, path));
    std::filesystem::remove(path);
}
BENCHMARK(TextFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts and the raster canvas need a Qt GUI application, so the benchmarks run inside one.
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
