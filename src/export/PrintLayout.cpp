/*
 * Lays out the print pages. It decides which of the ten numbered objects a puzzle offers and gives
 * each its name, entries and label suffix. It also sizes grid objects, scales objects to the page
 * and draws a page's offered objects. Text objects go through TLineSetter, which measures words on
 * one canvas, wraps them at the object's width and draws each finished line on the printer canvas,
 * on a preview scaled down by scale, or on both. Objects are numbered 1..10 and index the tables
 * below and PageItems by n - 1.
 */
#include "export/PrintLayout.h"

#include "base/LanguageTexts.h"
#include "render/Canvas.h"
#include "render/Renderer.h"

#include <cmath>
#include <cstdlib>

namespace rindo {

namespace {

const std::vector<std::string> NoEntries;

// Rounds halves to the even neighbour, as the layout's rnd.
int Rnd(double v) { return int(std::nearbyint(v)); }

// One line of words waiting to be drawn.
class TLineSetter {
public:
    TLineSetter(const TTextObject& object, TCanvas& measure, TCanvas* printer, TCanvas* preview, double scale)
        : o_(object), measure_(measure), printer_(printer), preview_(preview), scale_(scale), y_(object.Top)
    {
        // Measure and printer share the printer-pixel font height, while the preview's height is
        // divided by scale, with 1 as the minimum. The space width is measured once, in the
        // regular face, and used between all words.
        for (TCanvas* canvas : {&measure_, printer_})
            if (canvas)
                canvas->Font = {o_.FontName, o_.FontHeight, clBlack, false, 0};
        if (preview_)
            preview_->Font = {o_.FontName, std::max(1, int(o_.FontHeight / scale_)), clBlack, false, 0};
        space_ = measure_.TextExtent(" ").Width;
    }

    void AddWords(bool bold, const std::string& text)
    {
        size_t start = 0;
        // Splits on single blanks: runs of blanks give empty pieces, which are skipped, and empty
        // text adds nothing.
        while (start <= text.size()) {
            const size_t blank = std::min(text.find(' ', start), text.size());
            if (blank > start)
                AddWord(bold, text.substr(start, blank - start));
            start = blank + 1;
        }
    }

    void FlushLine(bool last)
    {
        // x_ carries a space after each word, so the last one is taken off to get the line's
        // width.
        if (x_ > 0)
            x_ -= space_;
        // An empty line draws nothing and leaves y_ in place, so extra flushes add no blank lines.
        if (words_.empty())
            return;
        double gap = space_;
        // Justified lines other than the last spread the free width evenly between words. Example:
        // width 1000 and words 200, 300 and 100 wide give gap 200 and positions 0, 400 and 900, so
        // the last word ends at 1000.
        if (!last && words_.size() > 1 && o_.Alignment != 0)
            gap = double(o_.Width - wordsWidth_) / double(words_.size() - 1);
        int start = 0;
        // Centred lines keep normal spaces and start half the free width in.
        if (o_.Alignment == 2) {
            start = (o_.Width - x_) / 2;
            gap = space_;
        }
        int before = 0;
        for (size_t k = 0; k < words_.size(); ++k) {
            const int position = o_.Left + start + before + Rnd(gap * double(k));
            Draw(printer_, words_[k], position, y_, 1.0);
            Draw(preview_, words_[k], position, y_, scale_);
            before += words_[k].Width;
        }
        y_ += std::abs(o_.FontHeight);
        words_.clear();
        x_ = 0;
        wordsWidth_ = 0;
    }

    int Bottom() const { return y_; }

private:
    struct TWord {
        std::string Text;
        bool Bold;
        int Width;
    };

    void AddWord(bool bold, const std::string& word)
    {
        measure_.Font.Bold = bold;
        const int width = measure_.TextExtent(word).Width;
        // A word that would overflow flushes the line first. A word wider than the whole object
        // flushes an empty line, then stands alone and overruns the width.
        if (x_ + width > o_.Width)
            FlushLine(false);
        words_.push_back({word, bold, width});
        wordsWidth_ += width;
        x_ += width + space_;
    }

    // Words hang from the line's top: the baseline is one ascent below it.
    static void Draw(TCanvas* canvas, const TWord& word, int x, int y, double scale)
    {
        if (!canvas)
            return;
        canvas->Font.Bold = word.Bold;
        canvas->HorzAlign = THorzAlign::Left;
        canvas->VertAlign = TVertAlign::Baseline;
        canvas->Brush.Clear = true;
        canvas->TextOut(Rnd(x / scale), Rnd(y / scale) + canvas->TextMetrics().Ascent, word.Text);
    }

    const TTextObject& o_;
    TCanvas& measure_;
    TCanvas* printer_;
    TCanvas* preview_;
    double scale_;
    int space_ = 0;
    // x_ is the running line width with a space after each word, wordsWidth_ counts the words
    // only, and y_ is the top of the current line in printer pixels.
    int x_ = 0;
    int wordsWidth_ = 0;
    int y_;
    std::vector<TWord> words_;
};

} // namespace

bool ItemOffered(const TRindo& r, int n)
{
    // Objects 3 and 4 need separate Italian lists, 5 the combined one, 6 and 7 general lists and 8
    // a word list, each non-empty. Objects 1, 2, 9 and 10 are offered whenever n is in range.
    const bool italianApart = r.TypeItalian && !r.ItalianCombined;
    switch (n) {
    case 3:
        return italianApart && !r.ItalianAcross.empty();
    case 4:
        return italianApart && !r.ItalianDown.empty();
    case 5:
        return r.ItalianCombined && !r.ItalianAll.empty();
    case 6:
        return r.TypeGeneral && !r.AcrossList.empty();
    case 7:
        return r.TypeGeneral && !r.DownList.empty();
    case 8:
        return r.TypeWordList && !r.WordList.empty();
    default:
        return n >= 1 && n <= PrintItemCount;
    }
}

std::string ItemName(int n)
{
    // Indexed by n - 1, so n must lie in 1..PrintItemCount.
    static const Text names[] = {Text::PuzzleGrid,  Text::SolutionGrid, Text::RowsInOrder,  Text::ColumnsInOrder,
                                 Text::Definitions, Text::Across,       Text::Down,         Text::WordList,
                                 Text::DefaultTitle, Text::DefaultIntroduction};
    return LanguageText(names[n - 1]);
}

const std::vector<std::string>& ItemEntries(const TRindo& r, int n)
{
    // The grids print no entries; the title and introduction print the lines that SplitTitles
    // made.
    const std::vector<std::string>* lists[] = {&NoEntries,   &NoEntries,    &r.ItalianAcross, &r.ItalianDown,
                                               &r.ItalianAll, &r.AcrossList, &r.DownList,      &r.WordList,
                                               &r.TitleLines, &r.IntroLines};
    return *lists[n - 1];
}

std::string LabelSuffix(int n)
{
    if (n >= 3 && n <= 7)
        return ".";
    if (n == 8)
        return " " + LanguageText(Text::Letters) + " ";
    return {};
}

std::vector<std::string> SplitTitleLines(const std::string& text)
{
    // A '#' begins a new line and a label, and the next '#' ends the label with '|', the separator
    // LayoutText splits on; a label still open at the end gets '|' appended. Example:
    // "Title#Name#rest#X" gives "Title", "Name|rest" and "X|". A leading '#' reuses the empty
    // first line, and empty text gives no lines.
    std::vector<std::string> lines(1);
    bool marked = false;
    for (char c : text) {
        if (c != '#') {
            lines.back() += c;
        } else if (marked) {
            lines.back() += '|';
            marked = false;
        } else {
            if (!lines.back().empty() || lines.size() > 1)
                lines.emplace_back();
            marked = true;
        }
    }
    if (marked)
        lines.back() += '|';
    if (lines.size() == 1 && lines.front().empty())
        lines.clear();
    return lines;
}

void SplitTitles(TRindo& r)
{
    r.TitleLines = SplitTitleLines(PageItem(r, TitleItem).Text);
    r.IntroLines = SplitTitleLines(PageItem(r, IntroItem).Text);
}

int GridColumns(const TRindo& r) { return r.Width + (r.HasRowLabels() ? 1 : 0); }
int GridRows(const TRindo& r) { return r.Height + (r.HasColumnLabels() ? 1 : 0); }

void SnapGrid(const TRindo& r, TPageItem& item)
{
    const int columns = std::max(1, GridColumns(r));
    const int rows = std::max(1, GridRows(r));
    // The larger square wins, so the box may grow in the other direction, and +1 leaves room for
    // the closing line. Example: 15 × 10 squares in a 1000 × 500 box give max(66, 50) = 66, so the
    // box becomes 991 × 661.
    const int square = std::max(item.Width / columns, item.Height / rows);
    item.Width = columns * square + 1;
    item.Height = rows * square + 1;
}

void ScaleToPage(TRindo& r, int width, int height)
{
    if (r.PageWidth == width && r.PageHeight == height)
        return;
    // With no earlier page size, the objects are left as they are and only the new size is
    // recorded.
    if (r.PageWidth > 0 && r.PageHeight > 0)
        for (TPageItem& item : r.PageItems) {
            const double sx = double(width) / r.PageWidth;
            const double sy = double(height) / r.PageHeight;
            item.Left = Rnd(item.Left * sx);
            item.Width = Rnd(item.Width * sx);
            item.Top = Rnd(item.Top * sy);
            item.Height = Rnd(item.Height * sy);
        }
    r.PageWidth = width;
    r.PageHeight = height;
}

// A point is 1/72 inch, so 12 points at 300 dpi give 50 pixels.
int PrintFontHeight(int points, int dpi) { return std::abs(Rnd(double(points) * dpi / 72.0)); }

int LayoutText(const TTextObject& o, TCanvas& measure, TCanvas* printer, TCanvas* preview, double scale)
{
    TLineSetter lines(o, measure, printer, preview, scale);
    if (!o.Heading.empty()) {
        lines.AddWords(o.Bold, o.Heading);
        lines.FlushLine(true);
    }
    std::string previous;
    bool first = true;
    // Entries without '|' are joined by a bold dash. A labelled entry prints its label only when
    // the label differs from the previous entry's, and always for the first entry, after a line
    // break if NewLine is set; a repeated label prints a dash instead.
    for (const std::string& entry : o.Entries ? *o.Entries : NoEntries) {
        const size_t bar = entry.find('|');
        if (bar == std::string::npos) {
            if (!first)
                lines.AddWords(o.Bold, "\x96");
            lines.AddWords(false, entry);
        } else {
            const std::string label = entry.substr(0, bar);
            if (first || label != previous) {
                if (o.NewLine)
                    lines.FlushLine(true);
                lines.AddWords(o.Bold, label + o.Suffix);
                previous = label;
            } else {
                lines.AddWords(o.Bold, "\x96");
            }
            lines.AddWords(false, entry.substr(bar + 1));
        }
        first = false;
    }
    lines.FlushLine(true);
    return lines.Bottom();
}

TTextObject TextObject(const TRindo& r, int n, int dpi)
{
    const TPageItem& item = PageItem(r, n);
    TTextObject o;
    // The title and introduction objects get no heading, because their item text is what
    // SplitTitles already turned into their entries.
    o.Heading = n == TitleItem || n == IntroItem ? std::string() : item.Text;
    o.Suffix = LabelSuffix(n);
    o.NewLine = item.NewLine;
    o.Bold = item.Bold;
    o.Alignment = item.Alignment;
    o.FontHeight = PrintFontHeight(item.FontSize, dpi);
    o.FontName = item.FontName;
    o.Entries = &ItemEntries(r, n);
    o.Left = item.Left;
    o.Top = item.Top;
    o.Width = item.Width;
    return o;
}

bool PageHasItems(const TRindo& r, int page)
{
    for (int n = 1; n <= PrintItemCount; ++n)
        if (PageItem(r, n).Page == page && ItemOffered(r, n))
            return true;
    return false;
}

std::vector<int> UsedPages(const TRindo& r)
{
    std::vector<int> pages;
    for (int page = 1; page <= PrintPageCount; ++page)
        if (PageHasItems(r, page))
            pages.push_back(page);
    return pages;
}

void PrintPage(TRenderer& renderer, TCanvas& canvas, int page, int dpi)
{
    TRindo& r = renderer.Rindo;
    const int cellSize = renderer.CellSize;
    const int viewButton = r.ViewButton;
    const TViewOptions view = r.View;
    // DrawEnabled is cleared while the grids switch views and is set again at the end.
    r.DrawEnabled = 0;
    for (int n = 1; n <= PrintItemCount; ++n) {
        TPageItem& item = PageItem(r, n);
        if (item.Page != page || !ItemOffered(r, n))
            continue;
        if (IsGridItem(n)) {
            // The square size is the object's width divided by its columns, with 1 as the minimum,
            // and the grid is drawn from the object's top-left corner.
            renderer.SetCellSize(std::max(1, item.Width / std::max(1, GridColumns(r))));
            renderer.OffsetX = item.Left;
            renderer.OffsetY = item.Top;
            r.ApplyViewButton(n == PuzzleGridItem ? 1 : 2);
            renderer.RenderToPrinter(canvas);
        } else {
            canvas.Brush.Clear = true;
            // Text is measured and drawn on the same canvas, and the object's height is updated to
            // the laid-out text.
            item.Height = LayoutText(TextObject(r, n, dpi), canvas, &canvas, nullptr, 1.0) - item.Top;
        }
    }
    renderer.OffsetX = 0;
    renderer.OffsetY = 0;
    renderer.SetCellSize(cellSize);
    r.ViewButton = viewButton;
    r.View = view;
    r.DrawEnabled = 1;
}

} // namespace rindo
