// The data of an installed program (<prefix>/bin/rindo): the shipped data in
// <prefix>/share/rindo is read-only; what the user changes (lexicons and their
// indexes, styles, weight presets, letter classes) lives in the user's data
// folder, made from the shipped data on the first start.
#pragma once

#include <string>

namespace rindo {

struct TFolders;

// $XDG_DATA_HOME/rindo/, or ~/.local/share/rindo/ when that is unset or not an
// absolute path; empty when neither can be had.
std::string UserDataFolder();

// Copies into user every shipped file it lacks, the examples left out. The
// files of languages/ and translations/ belong to the program, not the user:
// they are also replaced when the shipped ones differ (an updated program).
// False when a file could not be copied.
bool SeedUserDataFolder(const std::string& shipped, const std::string& user);

// For a program in programFolder that is installed (its shipped data folder
// holds a language file): the user's data folder, seeded; the shipped folder
// itself when that cannot be made. Empty when the program is not installed.
std::string InstalledDataFolder(const std::string& programFolder);

// The first start of an installed program: the data folder is the user's and
// has no lexicon folder yet.
bool IsFirstStartOfInstalled(const TFolders& folders);

} // namespace rindo
