// The HTML page of the puzzle: title, introduction, the empty puzzle picture
// with its definition lists and the solution picture, the pictures as GIF files
// beside the page. The page declares its code page (windows-1250, the bytes it
// holds) and every text taken from the puzzle is escaped, so no title or
// definition can add markup. The lists must have been built
// (TRindo::BuildClueLists) before.
#pragma once

#include <functional>
#include <string>

namespace rindo {

class TRindo;
class TRenderer;

struct THtmlContent {
    bool Puzzle = true;   // introduction, puzzle picture and definition lists
    bool Solution = true; // the solution picture
};

// The picture files beside the page: the page's own name with the language's
// suffix appended.
std::string PuzzlePicturePath(const std::string& pagePath);
std::string SolutionPicturePath(const std::string& pagePath);

// The page's bytes; pagePath names the page (its file name is what the
// picture references use).
std::string HtmlDocument(const TRindo& rindo, const THtmlContent& content, const std::string& pagePath);

// Draws the current view at the renderer's square size as a GIF file's bytes.
using TGifEncoder = std::function<bool(TRenderer&, std::string&)>;

// Writes the pictures the content asks for (at cellSize pixels per square, in
// the puzzle and solution views) and then the page, each through the safe
// replace. False when any of them cannot be made or written; the view and the
// square size are restored in any case.
bool WriteHtmlDocument(TRenderer& renderer, const THtmlContent& content, int cellSize, const std::string& pagePath,
                       const TGifEncoder& encodeGif);

} // namespace rindo
