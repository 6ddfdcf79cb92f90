// The program's folders. One data folder holds everything the program reads and
// writes besides puzzles: the language file, lexicons, indexes and styles.
// Every folder name ends with '/'.
#pragma once

#include <string>

namespace rindo {

struct TFolders {
    std::string Data;
    std::string Lexicon;      // lexicon files
    std::string Style;        // "Chars.kvc", weight presets, arrow styles
    std::string Index;        // word and headword index files
    std::string LanguageFile; // "KVINDO3.LNG"
    std::string Recovery;     // recovery copies of unsaved puzzles
};

TFolders FoldersFor(std::string dataFolder);
// $RINDO_DATA when set, else "data/" beside the running program when it is
// there, else the user's data folder of an installed program (made on its
// first start, base/InstalledData.h).
std::string DefaultDataFolder();
// Creates the lexicon and index folders when they are missing; false when one
// cannot be had.
bool EnsureLexiconFolders(const TFolders& folders);

} // namespace rindo
