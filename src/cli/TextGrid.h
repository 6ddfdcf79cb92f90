// Puzzle grids written as plain text, one line per row: "#" a black square,
// "." an empty letter square, a letter A-Z (either case) a fixed letter.
#pragma once

#include <string>
#include <vector>

namespace rindo::cli {

struct TTextGrid {
    // Rows of equal length, letters upper-cased.
    std::vector<std::string> rows;
};

// False with a one-line reason (naming the row and column where one applies)
// for a ragged row, a character of no meaning, or a size outside minSize ..
// maxSize in either direction.
bool ParseTextGrid(const std::string& text, int minSize, int maxSize, TTextGrid& grid, std::string& error);

} // namespace rindo::cli
