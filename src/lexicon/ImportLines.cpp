/*
 * Splits import bytes into lines and converts each line to code page 1250 when the input is taken
 * as UTF-8. A line ends at LF, and a CR just before the LF is dropped. A final line without an LF
 * is kept, and input that ends in an LF adds no empty line.
 */
#include "lexicon/ImportLines.h"

#include "base/Cp1250.h"

namespace rindo {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TImportLines SplitImportLines(std::string_view bytes)
{
    const bool marked = bytes.starts_with(ByteOrderMark);
    if (marked)
        bytes.remove_prefix(ByteOrderMark.size());
    const bool utf8 = marked || IsWellFormedUtf8(bytes);
    TImportLines result;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!utf8) {
            result.lines.emplace_back(line);
            continue;
        }
        bool exact = true;
        result.lines.push_back(Utf8ToCp1250(line, &exact));
        if (!exact) {
            result.unmappable = FirstUnmappable(line);
            // Right after the push, lines.size() is the 1-based number of the failing line.
            result.unmappableLine = result.lines.size();
            result.lines.clear();
            break;
        }
    }
    return result;
}

} // namespace rindo
