// A full 50 x 50 puzzle for the drawing benchmarks: letters everywhere, a clue
// square with text and arrows in every fifth column, coloured squares and a
// thick line per row.
#pragma once

#include "model/Rindo.h"
#include "render/Canvas.h"

namespace rindo::bench {

inline void FillCluePuzzle(TRindo& r)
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

} // namespace rindo::bench
