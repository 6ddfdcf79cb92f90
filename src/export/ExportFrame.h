// The frame around every export that draws the whole puzzle: while it lasts
// the squares are drawn at the export's own size with redrawing off, and at its
// end (also when the export fails) the square size, the view and redrawing are
// back as they were.
#pragma once

namespace rindo {

class TRenderer;

class TExportFrame {
public:
    TExportFrame(TRenderer& renderer, int cellSize);
    ~TExportFrame();
    TExportFrame(const TExportFrame&) = delete;
    TExportFrame& operator=(const TExportFrame&) = delete;

    // 1 the puzzle view, 2 the solution view.
    void ShowView(int viewButton);

private:
    TRenderer& renderer_;
    int cellSize_;
    int viewButton_;
};

} // namespace rindo
