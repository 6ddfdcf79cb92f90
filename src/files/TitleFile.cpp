/*
 * Converts between a two-line text and the puzzle's title and introduction page items.
 * ParseTitleFile splits the text with NextLine, which accepts LF or CR LF endings, and changes its
 * output only when both lines are present; TitleFileText writes the pair back with CR LF.
 * ReadTitleFile and WriteTitleFile add the file access, and TitleLinesOf and SetTitleLines map the
 * pair to and from the puzzle's page items.
 */
#include "files/TitleFile.h"

#include "base/AtomicFile.h"
#include "model/Edit.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace rindo {

namespace {

// The line that starts at pos, without its LF or CR LF; false at the end of the text.
bool NextLine(const std::string& content, size_t& pos, std::string& line)
{
    if (pos >= content.size())
        return false;
    const size_t feed = content.find('\n', pos);
    if (feed == std::string::npos) {
        line = content.substr(pos);
        pos = content.size();
        return true;
    }
    // The feed > pos test keeps an empty line from looking back into the previous line's ending;
    // for example, "Ab\r\nCd" gives "Ab" and leaves pos at 4.
    const size_t end = feed > pos && content[feed - 1] == '\r' ? feed - 1 : feed;
    line = content.substr(pos, end - pos);
    pos = feed + 1;
    return true;
}

} // namespace

bool ParseTitleFile(const std::string& content, TTitleLines& lines)
{
    size_t pos = 0;
    // Reading into a local means a text with only one line leaves the caller's lines untouched.
    TTitleLines read;
    if (!NextLine(content, pos, read.title) || !NextLine(content, pos, read.introduction))
        return false;
    lines = std::move(read);
    return true;
}

std::string TitleFileText(const TTitleLines& lines)
{
    return lines.title + "\r\n" + lines.introduction + "\r\n";
}

bool ReadTitleFile(const std::string& path, TTitleLines& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    return ParseTitleFile(content, lines);
}

bool WriteTitleFile(const std::string& path, const TTitleLines& lines)
{
    return ReplaceFileContents(path, TitleFileText(lines));
}

TTitleLines TitleLinesOf(const TRindo& rindo)
{
    // Page items are numbered from 1, while the vector counts from 0.
    return {rindo.PageItems[TitleItem - 1].Text, rindo.PageItems[IntroItem - 1].Text};
}

void SetTitleLines(TRindo& rindo, const TTitleLines& lines)
{
    TEdit edit(rindo);
    for (auto [n, text] : {std::pair{TitleItem, &lines.title}, {IntroItem, &lines.introduction}}) {
        TPageItem item = rindo.PageItems[size_t(n - 1)];
        item.Text = *text;
        edit.SetPageItem(n, item);
    }
}

} // namespace rindo
