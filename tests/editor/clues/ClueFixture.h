// Small grids for the clue-square editor and the definitions list, and a way
// to act inside a window while the palette holds it open modally.
#pragma once

#include "EditorFixture.h"

#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace rindo::test {

class ClueFixture : public EditorTest {
protected:
    // Lays out a new puzzle from rows of characters: '#' black, '%' clue square
    // (with the text "c" + its column and row), '.' empty letter square, any
    // other character a letter. Nothing is logged.
    void Layout(const std::vector<std::string>& rows)
    {
        if (!started)
            StartWith({});
        TRindo& r = rindo();
        r.FreeCells();
        r.NewPuzzle(int(rows[0].size()), int(rows.size())); // also smaller than the new-puzzle dialog allows
        for (int y = 0; y < int(rows.size()); ++y)
            for (int x = 0; x < int(rows[y].size()); ++x) {
                const char c = rows[y][x];
                if (c == '#') {
                    r.SetCellKind(x, y, ckBlack);
                } else if (c == '%') {
                    r.SetCellKind(x, y, ckClue);
                    r.Cell(x, y).As<TClueSquare>()->Text = "c" + std::to_string(x) + std::to_string(y);
                } else if (c != '.') {
                    r.Letter(x, y)->Letter = c;
                }
            }
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x)
                r.UpdateWordStarts(x, y);
        r.Renumber(-1, -1);
        r.ClearUndo();
        r.MarkClean();
        main().fitToPuzzle();
        grid().RedrawView();
        grid().showCursor();
    }


    ClueEditorDialog& clueEditor() { return *editor->clueEditor; }
    DefinitionsDialog& definitions() { return *editor->definitionsDialog; }
    TClueSquare* ClueAt(int x, int y) { return rindo().Cell(x, y).As<TClueSquare>(); }
};

} // namespace rindo::test
