// The palette's commands that open the clue-square editor, the definitions list
// and the lexicons.
#include "base/LanguageTexts.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"
#include "editor/grid/FeasibilityMarks.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/palette/ToolPalette.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchStop.h"
#include "model/Rindo.h"

namespace rindo {

namespace {

bool HasClueSquare(const TRindo& rindo)
{
    for (int y = 0; y < rindo.Height; ++y)
        for (int x = 0; x < rindo.Width; ++x)
            if (rindo.Cell(x, y).Kind == ckClue)
                return true;
    return false;
}

} // namespace

void ToolPalette::openClueEditor()
{
    StopWordSearch(st_);
    if (HasClueSquare(rindo_))
        st_.clueEditor->exec();
    else
        st_.dialogs.Message(this, LanguageText(Text::NoClueSquare), LanguageText(Text::Warning));
    st_.mainWindow->bringToFront();
}

// The dialog rewrites weights and indexes the running scan and the grid's
// check read; the grid is checked again afterwards.
void ToolPalette::openLexicons()
{
    StopWordSearch(st_);
    FeasibilityMarks& marks = FeasibilityMarks::of(*st_.mainWindow->gridView);
    marks.stop();
    st_.lexiconDialog->openAll(this);
    marks.gridChanged();
}

void ToolPalette::openDefinitions()
{
    StopWordSearch(st_);
    st_.definitionsDialog->exec();
    refresh();
    st_.mainWindow->bringToFront();
}

} // namespace rindo
