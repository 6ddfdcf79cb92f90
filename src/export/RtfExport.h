// The RTF document of the puzzle: pictures of the puzzle and its solution as
// embedded Windows metafiles, the grid rebuilt as a table, and the title,
// introduction and definition lists as formatted text. The lists must have
// been built (TRindo::BuildClueLists) before.
#pragma once

#include <string>

namespace rindo {

class TRenderer;
class TRindo;
class TTextMeasurer;

struct TRtfContent {
    bool Pictures = true;
    bool Table = true;
    bool Texts = true;
};

// The pictures are drawn at 128 pixels per square in the puzzle and the
// solution view; the renderer's square size and view are restored after.
std::string RtfDocument(TRenderer& renderer, const TTextMeasurer& measurer, const TRtfContent& content);

// RtfDocument through the safe replace; false when the file cannot be written.
bool WriteRtfDocument(TRenderer& renderer, const TTextMeasurer& measurer, const TRtfContent& content,
                      const std::string& path);

// The parts of the document, each as it stands in the file.
std::string RtfHead();
// A placeable metafile as a centred picture paragraph at most 16 × 24 cm,
// keeping its proportions; width and height are its size in pixels.
std::string RtfPicture(const std::string& placeableMetafile, int width, int height);
std::string RtfTexts(const TRindo& rindo);

} // namespace rindo
