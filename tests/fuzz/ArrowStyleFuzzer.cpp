// Arrow-style programs: every section a puzzle draws with, at a small and a large
// square size, turned every way.
#include "FuzzDrawing.h"
#include "FuzzSupport.h"
#include "render/ArrowExpression.h"
#include "render/ArrowStyle.h"

using namespace rindo;

// Each of the four sections becomes a program from the normalised style, run at cell sizes 5 and
// 80, four times each.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const sections[] = {"[Direction]", "[Right]", "[RightDown]", "[Marker]"};
    const std::string text = fuzz::Text(data, size);
    const std::string normalised = NormaliseArrowStyle(text);
    fuzz::TNullCanvas canvas;
    for (const char* section : sections) {
        const std::string program = ArrowStyleProgram(normalised, section);
        for (int cellSize : {5, 80}) {
            TArrowStyleFrame frame;
            frame.CellSize = cellSize;
            // The thin line grows with the cell: size 5 gives 1 pixel, size 80 gives 5.
            frame.ThinPx = cellSize / 20 + 1;
            // The two low bits of turn go in as two separate flags, so turns 0 to 3 cover every
            // combination of them.
            for (int turn = 0; turn < 4; ++turn)
                RunArrowProgram(canvas, frame, cellSize / 2, 8, program, turn & 1, turn & 2);
        }
    }
    // The raw input, not the normalised one, is evaluated with THIN and THICK defined.
    EvalArrowExpression(text, TArrowVariables{{"THIN", 10}, {"THICK", 30}});
    return 0;
}
