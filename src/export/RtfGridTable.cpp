/*
 * Builds the puzzle grid as the text of an RTF table. RtfTableMeasures sizes the cells and fonts
 * from the grid size plus any label row or column, and TTableWriter walks the puzzle: an optional
 * column-label row first, then one table row per grid row. Each row is built as two strings in
 * step, the cell definitions (borders, fill, right edge) and the cell texts, which FinishRow
 * joins. Letter, clue and black squares each get their own borders and text, and any other square
 * still closes a cell so the columns stay aligned.
 */
#include "export/RtfGridTable.h"

#include "export/RtfText.h"
#include "model/Rindo.h"

#include <algorithm>

namespace rindo {

namespace {

// Each cell's text opens with a left-aligned paragraph for the number. LetterParagraph and
// MarkerParagraph close the paragraph before them and open a centred one for the letters and a
// right-aligned one for the marker.
const std::string NumberParagraph = "\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright {";
const std::string LetterParagraph = "\\par }\\pard \\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright {";
const std::string MarkerParagraph = "\\par }\\pard \\qr\\nowidctlpar\\widctlpar\\intbl\\adjustright {";

// RTF font sizes are in half points, so 12 points gives "\fs24".
std::string FontSize(int points) { return "\\fs" + std::to_string(2 * points); }

std::string Border(const char* side, int width)
{
    return std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + std::to_string(width) + " ";
}

// Top, left, bottom and right.
std::string Borders(int top, int left, int bottom, int right)
{
    return Border("t", top) + Border("l", left) + Border("b", bottom) + Border("r", right);
}

std::string RowBorders(int width)
{
    std::string out;
    for (const char* side : {"t", "l", "b", "r", "h", "v"})
        out += std::string("\\trbrdr") + side + "\\brdrs\\brdrw" + std::to_string(width) + " ";
    return out;
}

// \cellx is the cell's right edge measured from the row's left edge, and k counts from 1. With
// 567-twip cells, cell 3 ends at 1701.
std::string CellEnd(int k, int cell) { return "\\cltxlrtb \\cellx" + std::to_string(k * cell); }

// Later tests overwrite earlier ones. A circled square with MarkNumber 3 shows "3", and a
// CircleNumber of 2 turns any of these into "(2)". "()" stays only when neither number is set.
std::string MarkerText(const TNBetu& square)
{
    std::string marker;
    if (square.Circle)
        marker = "()";
    if (square.MarkNumber > 0)
        marker = std::to_string(square.MarkNumber);
    if (square.CircleNumber > 0)
        marker = "(" + std::to_string(square.CircleNumber) + ")";
    return marker;
}

// Clue lines separated by CR LF become empty paragraph groups, so a two-line clue keeps its lines
// inside the cell. The search resumes at the replacement, which holds no CR LF.
std::string ClueText(const std::string& text)
{
    std::string out = RtfText(text);
    for (size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at))
        out.replace(at, 2, "{\\par}");
    return out;
}

class TTableWriter {
public:
    explicit TTableWriter(const TRindo& rindo) : r_(rindo), m_(RtfTableMeasures(rindo)) {}

    std::string Table()
    {
        // The label row comes only with column labels. Row labels alone add just a label column
        // inside each grid row.
        const bool labelRow = r_.HasColumnLabels();
        std::string out = "{\\qc ";
        if (labelRow)
            out += LabelRow();
        for (int y = 0; y < r_.Height; ++y)
            out += GridRow(y);
        // Closes the "{\qc" group opened above and ends the table with a plain paragraph outside
        // it.
        out += "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f11\\fs24\\cgrid0 }} { \\par\\qj }";
        return out;
    }

private:
    // At least a square high (a positive height): a clue square holding two
    // clues grows to its text instead of cutting it.
    std::string RowStart(int borderWidth) const
    {
        return "\\trowd \\trgaph0" + RowBorders(borderWidth) + "\\trqc\\trrh" + std::to_string(m_.Cell);
    }

    // A cell of the label row or column: thin borders all round, the label in bold.
    std::string LabelCellDefinition(int k) const
    {
        return "\\clvertalt" + Borders(m_.Thin, m_.Thin, m_.Thin, m_.Thin) + CellEnd(k, m_.Cell);
    }

    std::string LabelCellText(const std::string& label) const
    {
        return NumberParagraph + FontSize(m_.NumberSize) + "\\cgrid0 " + LetterParagraph + FontSize(m_.LetterSize) +
               "\\cgrid0 " + (label.empty() ? "" : "{\\b " + label + "}");
    }

    // Only with first set does the row reset the character format (\plain, \fs20, \lang1038)
    // before its cell texts.
    static std::string FinishRow(const std::string& definitions, const std::string& texts, bool first)
    {
        return definitions + "\\pard" + (first ? "\\plain" : "") + " \\nowidctlpar\\widctlpar\\intbl\\adjustright " +
               (first ? "\\fs20\\lang1038\\cgrid " : "") + "{\\f11\\fs24\\cgrid0 " + texts +
               "}\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright {\\f11\\fs24\\cgrid0 \\row }";
    }

    std::string LabelRow() const
    {
        std::string definitions = RowStart(m_.Thick);
        std::string texts;
        // With row labels the label row begins with an empty corner cell above the label column. u
        // starts at -1, and a negative u gets no label.
        const int labelColumn = r_.HasRowLabels() ? 1 : 0;
        int k = 0;
        for (int u = -labelColumn; u < r_.Width; ++u) {
            definitions += LabelCellDefinition(++k);
            // Labels count from 1. The label style is passed on only as "style equals 1".
            const std::string label = u >= 0 ? RtfText(TRindo::LabelText(r_.ColumnLabelStyle == 1, u + 1)) : "";
            texts += LabelCellText(label) + "}{\\cell }";
        }
        return FinishRow(definitions, texts, false);
    }

    std::string GridRow(int y) const
    {
        // Grid rows use a fixed 10-twip row border. Each cell's own borders come from AddSquare.
        std::string definitions = RowStart(10);
        std::string texts;
        int k = 0;
        if (r_.HasRowLabels()) {
            definitions += LabelCellDefinition(++k);
            texts += LabelCellText(RtfText(TRindo::LabelText(r_.RowLabelStyle == 1, y + 1))) + "}{\\cell}";
        }
        for (int x = 0; x < r_.Width; ++x)
            AddSquare(x, y, ++k, definitions, texts);
        // Only grid row 0 gets the format reset, even when the label row stands before it.
        return FinishRow(definitions, texts, y == 0);
    }

    void AddSquare(int x, int y, int k, std::string& definitions, std::string& texts) const
    {
        const TCellSlot& slot = r_.Cell(x, y);
        definitions += "\\clvertalt";
        switch (slot.Kind) {
        case ckLetter: {
            const TNBetu& square = *slot.As<TNBetu>();
            // A side is thick only where the square's edge style is edgeThick; every other style
            // gets the thin width.
            auto width = [&](int side) { return square.Borders[side].Style == edgeThick ? m_.Thick : m_.Thin; };
            definitions += Borders(width(sideTop), width(sideLeft), width(sideBottom), width(sideRight));
            texts += LetterText(square);
            break;
        }
        case ckClue:
            definitions += Borders(m_.Thin, m_.Thin, m_.Thin, m_.Thin);
            texts += NumberParagraph + FontSize(m_.NumberSize) + "\\qc\\cgrid0 " +
                     ClueText(slot.As<TClueSquare>()->Text) + "\\cell }";
            break;
        case ckBlack:
            // \clcbpat1 shades the cell with colour 1 of the document's colour table.
            definitions += "\\clcbpat1";
            texts += "{\\cell}";
            break;
        default:
            // Every square ends its cell, an empty one too, or the squares
            // after it would move one cell to the left.
            texts += "{\\cell}";
            break;
        }
        definitions += CellEnd(k, m_.Cell);
    }

    std::string LetterText(const TNBetu& square) const
    {
        std::string letters;
        // A blank or zero letter is left out, so an empty square prints nothing. With two letters
        // both appear side by side.
        if (square.Letter != ' ' && square.Letter != 0)
            letters += square.Letter;
        if (square.Letter2 != ' ' && square.Letter2 != 0)
            letters += square.Letter2;
        return NumberParagraph + FontSize(m_.NumberSize) + "\\cgrid0 " +
               (square.Number > 0 ? std::to_string(square.Number) : "") + LetterParagraph + FontSize(m_.LetterSize) +
               "\\cgrid0 " + RtfText(letters) + MarkerParagraph + FontSize(m_.NumberSize) + "\\cgrid0 " +
               MarkerText(square) + "\\cell }";
    }

    const TRindo& r_;
    TRtfTableMeasures m_;
};

} // namespace

TRtfTableMeasures RtfTableMeasures(const TRindo& r)
{
    const int columns = r.Width + (r.HasRowLabels() ? 1 : 0);
    const int rows = r.Height + (r.HasColumnLabels() ? 1 : 0);
    TRtfTableMeasures m;
    // 9072 twips is 16 cm and 11170 is about 19.7 cm. For 15 × 15 with row labels: min(9072/16,
    // 11170/15) = min(567, 744) = 567. That gives 25.77 points, LetterSize 12, NumberSize
    // int(13.77 × 0.5) = 6, Thin 5 and Thick 41. max(…, 1) keeps an empty grid from dividing by
    // zero.
    m.Cell = std::min(9072 / std::max(columns, 1), 11170 / std::max(rows, 1));
    const double points = m.Cell / 22.0;
    m.LetterSize = int(points * 0.5);
    m.NumberSize = int((points - m.LetterSize) * 0.5);
    m.Thin = std::max(int(m.Cell * 0.01), 1);
    m.Thick = m.Thin * 8 + 1;
    return m;
}

std::string RtfGridTable(const TRindo& rindo) { return TTableWriter(rindo).Table(); }

} // namespace rindo
