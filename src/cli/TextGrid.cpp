/*
 * Parses a plain-text grid into equal-length rows. Lines are split and their CR removed, trailing
 * blank lines are dropped, and each row is checked for width and characters. Only then is the size
 * checked against minSize .. maxSize and the letters upper-cased.
 */
#include "cli/TextGrid.h"

#include <sstream>

namespace rindo::cli {

namespace {

// Reports the first character that is not allowed, with its column counted from 1.
bool RowIsValid(const std::string& row, size_t number, std::string& error)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (c == '#' || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            continue;
        std::ostringstream message;
        message << "row " << number << ", column " << i + 1 << ": '" << c
                << "' is not '#', '.' or a letter A-Z";
        error = message.str();
        return false;
    }
    return true;
}

std::string SizeError(const char* what, size_t size, int minSize, int maxSize)
{
    std::ostringstream message;
    message << size << ' ' << what << ": a grid has " << minSize << " to " << maxSize;
    return message.str();
}

} // namespace

bool ParseTextGrid(const std::string& text, int minSize, int maxSize, TTextGrid& grid, std::string& error)
{
    grid.rows.clear();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        grid.rows.push_back(line);
    }
    // Only blank lines at the end are dropped. A blank line in the middle fails the width check
    // against row 1.
    while (!grid.rows.empty() && grid.rows.back().empty())
        grid.rows.pop_back();
    for (size_t y = 0; y < grid.rows.size(); ++y) {
        if (grid.rows[y].size() != grid.rows[0].size()) {
            std::ostringstream message;
            message << "row " << y + 1 << " has " << grid.rows[y].size() << " squares, row 1 has "
                    << grid.rows[0].size();
            error = message.str();
            return false;
        }
        if (!RowIsValid(grid.rows[y], y + 1, error))
            return false;
    }
    // Empty text leaves 0 rows and fails the rows check. For example, a single line "#.A." with
    // minSize 4 fails as "1 rows".
    const size_t height = grid.rows.size();
    const size_t width = height ? grid.rows[0].size() : 0;
    if (height < size_t(minSize) || height > size_t(maxSize)) {
        error = SizeError("rows", height, minSize, maxSize);
        return false;
    }
    if (width < size_t(minSize) || width > size_t(maxSize)) {
        error = SizeError("columns", width, minSize, maxSize);
        return false;
    }
    // Letters are upper-cased only after every row has been validated.
    for (std::string& row : grid.rows)
        for (char& c : row)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
    return true;
}

} // namespace rindo::cli
