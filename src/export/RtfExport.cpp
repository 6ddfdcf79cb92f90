/*
 * Builds an RTF document in memory and writes it through ReplaceFileContents. The document has a
 * fixed head, then, as TRtfContent asks, metafile pictures of views 1 and 2, the grid table and
 * the texts. Texts from the puzzle pass through RtfText. Each part closes the groups it opens, and
 * only the document group opened by RtfHead stays open until RtfDocument closes it.
 */
#include "export/RtfExport.h"

#include "base/AtomicFile.h"
#include "base/LanguageTexts.h"
#include "export/DefinitionText.h"
#include "export/ExportFrame.h"
#include "export/RtfGridTable.h"
#include "export/RtfText.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "render/WmfCanvas.h"

#include <algorithm>

namespace rindo {

namespace {

// Pixels per square at which the pictures are drawn.
constexpr int PictureCellSize = 128;
// A placeable metafile begins with a 22-byte header, which RTF's \wmetafile picture does not take.
constexpr size_t PlaceableHeaderSize = 22;

// Between the entries of an Italian or word list: a bold en dash.
const std::string Dash = " {\\b " + RtfText("\x96") + "} ";
// Both open a bold group that the heading paragraph closes; NewJustified first resets the
// paragraph with \pard.
const std::string Justified = "\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b ";
const std::string NewJustified = "\\pard\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b ";
const std::string ListEnd = "\\par\\par";

std::string Join(const std::vector<std::string>& list, const std::string& prefix, const std::string& separator,
                 const std::string& suffix)
{
    return JoinDefinitions(list, prefix, separator, suffix, RtfText);
}

std::string Heading(rindo::Text text) { return RtfText(LanguageText(text)); }

// A heading paragraph that closes the group it opens, so that the sections
// can follow each other in any combination.
std::string HeadingParagraph(const std::string& lead, rindo::Text text) { return lead + Heading(text) + "\\b0\\par}"; }

std::string NumberedList(const std::vector<std::string>& list, const std::string& lead, rindo::Text heading)
{
    return HeadingParagraph(lead, heading) + Join(list, " {\\b ", "", ".} ").substr(1) + ListEnd;
}

// Either direction alone when the puzzle has words in one direction only.
std::string NumberedLists(const TRindo& r)
{
    std::string out;
    if (!r.AcrossList.empty())
        out += NumberedList(r.AcrossList, Justified, Text::Across);
    if (!r.DownList.empty())
        out += NumberedList(r.DownList, NewJustified, Text::Down);
    return out;
}

// One Italian list by its mode: 0 in order, 1 by label, 2 in any order.
std::string ItalianList(const std::vector<std::string>& list, int mode, bool across)
{
    const std::string plain = Join(list, "", Dash, "") + ListEnd;
    // Mode 1 closes its heading's group before \b0\par and gives each entry a bold group, while
    // modes 0 and 2 print the entries plain, joined by dashes. Across lists in modes 1 and 2 start
    // with \pard, down lists and mode 0 do not, and any other mode gives nothing.
    switch (mode) {
    case 0:
        return HeadingParagraph(Justified, across ? Text::RowsInOrder : Text::ColumnsInOrder) + plain;
    case 1:
        return (across ? NewJustified : Justified) + Heading(across ? Text::Rows : Text::Columns) + "}\\b0\\par" +
               Join(list, " {\\b ", Dash, "} ") + ListEnd;
    case 2:
        return HeadingParagraph(across ? NewJustified : Justified,
                                across ? Text::RowsInAnyOrder : Text::ColumnsInAnyOrder) +
               plain;
    default:
        return "";
    }
}

std::string ItalianLists(const TRindo& r)
{
    // A combined list replaces both directions under one heading, whatever the modes are.
    if (r.ItalianCombined)
        return HeadingParagraph(Justified, Text::Definitions) + Join(r.ItalianAll, "", Dash, "") + ListEnd;
    std::string out;
    if (!r.ItalianAcross.empty())
        out += ItalianList(r.ItalianAcross, r.ItalianAcrossMode, true);
    if (!r.ItalianDown.empty())
        out += ItalianList(r.ItalianDown, r.ItalianDownMode, false);
    return out;
}

std::string WordListText(const TRindo& r)
{
    // Each entry is preceded by \par and a bold group that the suffix closes after the letters
    // text.
    return Justified + Heading(Text::WordList) + "\\b0}" +
           Join(r.WordList, "\\par {\\b ", Dash, " " + Heading(Text::Letters) + "} ") + ListEnd;
}

std::string Pictures(TRenderer& renderer, const TTextMeasurer& measurer)
{
    TExportFrame frame(renderer, PictureCellSize);
    std::string out;
    // Each view is shown in turn, and its picture is sized from MetafileSize after the view has
    // changed.
    for (int view : {1, 2}) {
        frame.ShowView(view);
        const TSize size = renderer.MetafileSize();
        out += RtfPicture(RenderToWmf(renderer, measurer), size.Width, size.Height);
    }
    return out;
}

} // namespace

std::string RtfHead()
{
    // The head opens the document group and declares code page 1250, the font, colour and style
    // tables, the page size and the margins. The group stays open for the parts that follow.
    return "{\\rtf1\\ansi\\ansicpg1250\\uc1 "
           "\\deff0\\deflang1033\\deflangfe1038"
           "{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman CE;}"
           "{\\f11\\fswiss\\fcharset0\\fprq2 MS Sans Serif {\\*\\falt Arial};}}"
           "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
           "\\red0\\green255\\blue0;"
           "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
           "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
           "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;}"
           "{\\stylesheet{\\nowidctlpar\\widctlpar\\adjustright \\fs20\\lang1038\\cgrid \\snext0 Normal;}"
           "{\\*\\cs10 \\additive Default Paragraph Font;}}"
           "{\\info{\\author Pelko's Rindo 3.0}{\\operator x}{\\creatim\\yr2002\\mo7\\dy6\\hr19\\min41}"
           "{\\revtim\\yr2002\\mo7\\dy6\\hr19\\min41}{\\version1}{\\edmins0}{\\nofpages1}{\\nofwords89}"
           "{\\nofchars510}{\\*\\company Lindrel MultiMedia Bt.}{\\nofcharsws626}{\\vern73}}"
           "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417 "
           "\\widowctrl\\ftnbj\\aenddoc\\hyphhotz425\\hyphcaps0\\viewkind1\\viewscale88\\viewzk2 "
           "\\fet0\\sectd "
           "\\linex0\\headery709\\footery709\\colsx709\\sectdefaultcl ";
}

std::string RtfPicture(const std::string& placeableMetafile, int width, int height)
{
    // The integer scale is the smaller of the two quotients, so both dimensions grow by the same
    // factor. Example: 2049 × 1409 gives min(7, 17) = 7, so \picw14343 and \pich9863.
    const int scale = std::min(16000 / std::max(width, 1), 24000 / std::max(height, 1));
    // An input shorter than the header keeps no bytes and yields \bin0.
    const size_t skip = std::min(placeableMetafile.size(), PlaceableHeaderSize);
    const size_t length = placeableMetafile.size() - skip;
    std::string out = "\\par \\pard\\qc\\plain\\cgrid {\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0"
                      "\\piccropt0\\piccropb0\\picw" +
                      std::to_string(width * scale) + "\\pich" + std::to_string(height * scale) +
                      "\\wmetafile8 \\bin" + std::to_string(length);
    // The \bin count must equal the number of raw bytes appended here, which follow unescaped.
    out.append(placeableMetafile, skip, length);
    out += "}\\par \\pard\\plain\\cgrid \\par \\pard\\plain\\cgrid ";
    return out;
}

std::string RtfTexts(const TRindo& r)
{
    // The title and introduction are flattened, escaped and set bold, each followed by an empty
    // line; each list section follows only when the puzzle has it.
    std::string out = "{\\b " + RtfText(FlattenTitle(PuzzleTitle(r))) + "\\b0\\par\\par}{\\b " +
                      RtfText(FlattenTitle(PuzzleIntroduction(r))) + "\\b0\\par\\par}";
    if (HasNumberedLists(r))
        out += NumberedLists(r);
    if (HasItalianLists(r))
        out += ItalianLists(r);
    if (HasWordList(r))
        out += WordListText(r);
    return out;
}

std::string RtfDocument(TRenderer& renderer, const TTextMeasurer& measurer, const TRtfContent& content)
{
    std::string out = RtfHead();
    if (content.Pictures)
        out += Pictures(renderer, measurer);
    if (content.Table)
        out += RtfGridTable(renderer.Rindo);
    if (content.Texts)
        out += RtfTexts(renderer.Rindo);
    // Every part closes the groups it opens; this closes the document's.
    out += "\r\n}";
    return out;
}

bool WriteRtfDocument(TRenderer& renderer, const TTextMeasurer& measurer, const TRtfContent& content,
                      const std::string& path)
{
    // The whole document is built before the file is touched, and the result is whatever
    // ReplaceFileContents returns.
    return ReplaceFileContents(path, RtfDocument(renderer, measurer, content));
}

} // namespace rindo
