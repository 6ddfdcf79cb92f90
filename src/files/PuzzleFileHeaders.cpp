/*
 * Matches a file's opening line against a fixed table of known header lines, one per file type,
 * version and page-item layout. The caller learns which type and version it has. Reading needs an
 * exact text match, CR LF included. Writing always picks the version 3.0 underscore form of the
 * requested type. ReadPuzzleFileHeader opens a file only to run TPuzzleInput::Header on it, which
 * fails on any line not in this table.
 */
#include "files/PuzzleFileHeaders.h"

#include "files/PuzzleStreams.h"

#include <cstdio>
#include <memory>

namespace rindo {

namespace {

using enum TFileVersion;

// WrittenPuzzleFileHeader refers to entries by index, so inserting or reordering rows changes
// which header is written. TenPageItems is true only on the three underscore rows.
const TPuzzleFileHeader KnownHeaders[] = {
    {ftPuzzle, v20, false, "Pelko's Rindo ver. 2.0 File\r\n"},
    {ftPuzzle, v21, false, "Pelko's Rindo ver. 2.1 File\r\n"},
    {ftPuzzle, v30, false, "Pelko's Rindo ver. 3.0 File\r\n"},
    {ftPuzzle, v30, true, "Pelko's Rindo ver. 3.0_File\r\n"},
    {ftStyle, v20, false, "Pelko's Rindo ver. 2.0 Style\r\n"},
    {ftStyle, v21, false, "Pelko's Rindo ver. 2.1 Style\r\n"},
    {ftStyle, v30, false, "Pelko's Rindo ver. 3.0 Style\r\n"},
    {ftStyle, v30, true, "Pelko's Rindo ver. 3.0_Style\r\n"},
    {ftPrinterStyle, v20, false, "Pelko's Rindo ver. 2.0 Printer Style\r\n"},
    {ftPrinterStyle, v30, false, "Pelko's Rindo ver. 3.0 Printer Style\r\n"},
    {ftPrinterStyle, v30, true, "Pelko's Rindo ver. 3.0 Printer_Style\r\n"},
};

} // namespace

// The comparison is exact, with no trimming. A line that lacks its trailing CR LF, or differs in
// case, matches nothing.
std::optional<TPuzzleFileHeader> ParsePuzzleFileHeader(const std::string& line)
{
    for (const TPuzzleFileHeader& h : KnownHeaders)
        if (line == h.Text)
            return h;
    return std::nullopt;
}

// Indices 3, 7 and 10 are the version 3.0 underscore rows for puzzle, style and printer style. Any
// other type value falls to the puzzle row.
const TPuzzleFileHeader& WrittenPuzzleFileHeader(TFileType type)
{
    switch (type) {
    case ftStyle:
        return KnownHeaders[7];
    case ftPrinterStyle:
        return KnownHeaders[10];
    default:
        return KnownHeaders[3];
    }
}

std::optional<TPuzzleFileHeader> ReadPuzzleFileHeader(const std::string& fileName)
{
    // The handle closes through fclose whichever way the function returns.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    TPuzzleInput in(file.get());
    return in.Header();
}

} // namespace rindo
