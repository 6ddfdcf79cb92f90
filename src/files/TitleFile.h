// A title file: the puzzle's title on its first line and its introduction on
// the second, for moving them between puzzles. Lines end with CR LF; a file
// edited elsewhere may end them with LF alone.
#pragma once

#include <string>

namespace rindo {

class TRindo;

struct TTitleLines {
    std::string title;
    std::string introduction;
    bool operator==(const TTitleLines&) const = default;
};

// False when the text holds fewer than two lines.
bool ParseTitleFile(const std::string& content, TTitleLines& lines);
std::string TitleFileText(const TTitleLines& lines);

// False when the file cannot be read or is not a title file.
bool ReadTitleFile(const std::string& path, TTitleLines& lines);
// Through the safe replace: a failed write leaves the old file.
bool WriteTitleFile(const std::string& path, const TTitleLines& lines);

TTitleLines TitleLinesOf(const TRindo& rindo);
// Both texts as one edit.
void SetTitleLines(TRindo& rindo, const TTitleLines& lines);

} // namespace rindo
