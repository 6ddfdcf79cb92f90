/*
 * Writes a puzzle as an HTML page with GIF pictures next to it. WriteHtmlDocument holds the
 * renderer in an export frame, shows the puzzle view and then the solution view, and encodes each
 * view into its own file. It then writes the page that links to those files. HtmlDocument builds
 * the page text line by line in THtmlLines, and the definition lists are joined with HtmlEscape
 * applied to each label and entry. The page text is in code page 1250, while paths stay UTF-8.
 */
#include "export/HtmlExport.h"

#include "base/AtomicFile.h"
#include "base/Cp1250.h"
#include "base/LanguageTexts.h"
#include "export/DefinitionText.h"
#include "export/ExportFrame.h"
#include "export/HtmlEscape.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <filesystem>

namespace rindo {

namespace {

const std::string CrLf = "\r\n";

// Collects the page and ends each Line with CR LF; Append adds text with no line end, so the next
// Line continues on the same line.
class THtmlLines {
public:
    void Line(const std::string& text) { out_ += text + CrLf; }
    void Append(const std::string& text) { out_ += text; }
    std::string& Result() { return out_; }

private:
    std::string out_;
};

std::string Join(const std::vector<std::string>& list, const std::string& prefix, const std::string& separator,
                 const std::string& suffix)
{
    return JoinDefinitions(list, prefix, separator, suffix, HtmlEscape);
}

std::string Heading(Text text) { return "<P><B>" + HtmlEscape(LanguageText(text)) + "</B>"; }

// Only the last path component is used, so the IMG link is relative to the page's own folder.
std::string FileNameOnly(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The language's suffix in the file system's encoding.
std::string PicturePath(const std::string& pagePath, Text suffix)
{
    // The suffix is appended to the full page path, extension included, so the pictures lie beside
    // the page.
    return pagePath + Cp1250ToUtf8(LanguageText(suffix));
}

std::string PictureTag(const std::string& pagePath, Text suffix)
{
    return "<P ALIGN=\"CENTER\"><IMG SRC=\"" + UrlEncodeFileName(FileNameOnly(PicturePath(pagePath, suffix))) +
           "\"><P>";
}

// Either direction alone when the puzzle has words in one direction only.
void AddNumberedLists(THtmlLines& page, const TRindo& r)
{
    if (!r.AcrossList.empty()) {
        page.Line(Heading(Text::Across));
        page.Line("<SMALL><P ALIGN=\"JUSTIFY\">");
        // For ["1|Cat", "Dog", "2|Sun"] this gives " <B>1.</B> Cat - Dog <B>2.</B> Sun": each new
        // label is bold and ends with a dot, and entries under the same label are joined by " - ".
        page.Line(Join(r.AcrossList, " <B>", " - ", ".</B> ") + "</SMALL>");
    }
    if (!r.DownList.empty()) {
        page.Line(Heading(Text::Down));
        page.Line("<SMALL><P ALIGN=\"JUSTIFY\">");
        page.Line(Join(r.DownList, " <B>", " - ", ".</B> "));
        page.Line("</SMALL>");
    }
}

void AddItalianList(THtmlLines& page, const std::vector<std::string>& list, int mode, Text inOrder,
                    Text byLabel, Text anyOrder)
{
    // Mode 0 means in order, 1 by label and 2 in any order; any other mode writes no heading and
    // no list, only the closing tag.
    if (mode >= 0 && mode <= 2) {
        page.Line(Heading(mode == 0 ? inOrder : mode == 1 ? byLabel : anyOrder));
        page.Line("<P ALIGN=\"JUSTIFY\"><SMALL>");
        page.Line(mode == 1 ? Join(list, " <B>", " - ", "</B> ") : Join(list, "", " - ", ""));
    }
    page.Line("</SMALL>");
}

void AddItalianLists(THtmlLines& page, const TRindo& r)
{
    if (r.ItalianCombined) {
        page.Line(Heading(Text::Definitions));
        page.Line("<P ALIGN=\"JUSTIFY\"><SMALL>");
        // In the combined list each label opens as " label", with no bold, and entries under it
        // are joined by " -".
        page.Line(Join(r.ItalianAll, " ", " -", ""));
        page.Line("</SMALL>");
        return;
    }
    if (!r.ItalianAcross.empty())
        AddItalianList(page, r.ItalianAcross, r.ItalianAcrossMode, Text::RowsInOrder, Text::Rows,
                       Text::RowsInAnyOrder);
    if (!r.ItalianDown.empty())
        AddItalianList(page, r.ItalianDown, r.ItalianDownMode, Text::ColumnsInOrder, Text::Columns,
                       Text::ColumnsInAnyOrder);
}

void AddWordList(THtmlLines& page, const TRindo& r)
{
    page.Line(Heading(Text::WordList));
    page.Append("<SMALL>");
    // Each label starts a new justified paragraph on a new line, with the label and the letters
    // word in bold.
    page.Line(Join(r.WordList, CrLf + "<P ALIGN=\"JUSTIFY\"><B>", " - ",
                   " " + HtmlEscape(LanguageText(Text::Letters)) + "</B> "));
    page.Line("</SMALL>");
}

bool WritePicture(TRenderer& renderer, TExportFrame& frame, int viewButton, const std::string& path,
                  const TGifEncoder& encodeGif)
{
    frame.ShowView(viewButton);
    std::string bytes;
    // The file is replaced only when encoding succeeded.
    return encodeGif(renderer, bytes) && ReplaceFileContents(path, bytes);
}

} // namespace

std::string PuzzlePicturePath(const std::string& pagePath) { return PicturePath(pagePath, Text::PuzzlePictureSuffix); }

std::string SolutionPicturePath(const std::string& pagePath)
{
    return PicturePath(pagePath, Text::SolutionPictureSuffix);
}

std::string HtmlDocument(const TRindo& r, const THtmlContent& content, const std::string& pagePath)
{
    THtmlLines page;
    page.Line("<HTML>");
    page.Line("<HEAD>");
    page.Line("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">");
    // File names are the file system's (UTF-8); the page's text is code page 1250.
    page.Line("<TITLE>" + HtmlEscape(Utf8ToCp1250(pagePath)) + " - Pelko's Rindo</TITLE>");
    page.Line("</HEAD>");
    page.Line("<BODY BGCOLOR=\"WHITE\">");
    page.Line("<!---------Created by Pelko's Rindo------>");
    page.Line("<FONT FACE=\"arial,helvetica\"><P><CENTER><H1>" + HtmlEscape(FlattenTitle(PuzzleTitle(r))) +
              "</H1></CENTER>");
    // Without Puzzle, the introduction and the lists are left out along with the puzzle picture.
    if (content.Puzzle) {
        page.Line("<P ALIGN=\"JUSTIFY\">" + HtmlEscape(FlattenTitle(PuzzleIntroduction(r))));
        page.Line(PictureTag(pagePath, Text::PuzzlePictureSuffix));
        if (HasNumberedLists(r))
            AddNumberedLists(page, r);
        if (HasItalianLists(r))
            AddItalianLists(page, r);
        if (HasWordList(r))
            AddWordList(page, r);
    }
    if (content.Solution) {
        page.Line("<H2>" + HtmlEscape(LanguageText(Text::Solution)) + "</H2>");
        page.Line(PictureTag(pagePath, Text::SolutionPictureSuffix));
    }
    page.Line("</FONT></BODY></HTML>");
    // Moved out, since the buffer is not used again.
    return std::move(page.Result());
}

bool WriteHtmlDocument(TRenderer& renderer, const THtmlContent& content, int cellSize, const std::string& pagePath,
                       const TGifEncoder& encodeGif)
{
    // The frame's destructor restores square size, view and drawing on every return, including the
    // early failures below.
    TExportFrame frame(renderer, cellSize);
    if (content.Puzzle && !WritePicture(renderer, frame, 1, PuzzlePicturePath(pagePath), encodeGif))
        return false;
    // A failed picture returns before this point, so the page itself is never written in that
    // case.
    if (content.Solution && !WritePicture(renderer, frame, 2, SolutionPicturePath(pagePath), encodeGif))
        return false;
    return ReplaceFileContents(pagePath, HtmlDocument(renderer.Rindo, content, pagePath));
}

} // namespace rindo
