/*
 * Saves the renderer's square size and view button, turns drawing off and sets the export size;
 * the destructor puts size, view and drawing back.
 */
#include "export/ExportFrame.h"

#include "model/Rindo.h"
#include "render/Renderer.h"

namespace rindo {

TExportFrame::TExportFrame(TRenderer& renderer, int cellSize)
    : renderer_(renderer), cellSize_(renderer.CellSize), viewButton_(renderer.Rindo.ViewButton)
{
    renderer_.Rindo.DrawEnabled = 0;
    renderer_.SetCellSize(cellSize);
}

TExportFrame::~TExportFrame()
{
    renderer_.SetCellSize(cellSize_);
    renderer_.Rindo.ApplyViewButton(viewButton_);
    renderer_.Rindo.DrawEnabled = 1;
}

void TExportFrame::ShowView(int viewButton) { renderer_.Rindo.ApplyViewButton(viewButton); }

} // namespace rindo
