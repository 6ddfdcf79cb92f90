// Puzzle, style and printer-style files: loaded, and when they load, drawn the
// way the export and the grid view draw them.
#include "FuzzDrawing.h"
#include "FuzzSupport.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "render/WmfCanvas.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    const std::string path = (scratch.Root() / "fuzzed.kvw").string();
    fuzz::WriteFile(path, fuzz::Text(data, size));

    TRindo rindo;
    rindo.FileName = path;
    if (!LoadFromFile(rindo))
        return 0;
    fuzz::TAnyPictureLoader loader;
    TRenderer renderer(rindo, &loader);
    const fuzz::TFixedMeasurer measurer;
    for (int button : {0, 2}) {
        rindo.ApplyViewButton(button);
        renderer.SetCellSize(32);
        RenderToWmf(renderer, measurer);
        fuzz::TNullCanvas view;
        renderer.SetCellSize(7);
        renderer.RedrawView(view, 400, 300);
    }
    return 0;
}
