// Picture file names as stored in puzzle files: with backslashes, and relative
// to the puzzle's folder ("." + the rest of the path) when the picture lies in
// that folder or below it, so that puzzles move between machines and systems.
#pragma once

#include <string>

namespace rindo {

// The folder of a puzzle file, absolute, ending with the platform separator, as
// the file system names it.
std::string PuzzleFolderOf(const std::string& puzzleFileName);
// Picture names are code page 1250 text, as the puzzle keeps them; puzzleFolder
// as returned by PuzzleFolderOf.
std::string StoredPictureName(const std::string& path, const std::string& puzzleFolder);
std::string LoadedPictureName(const std::string& stored, const std::string& puzzleFolder);

} // namespace rindo
