// Reading and writing whole puzzle, style and printer-style files.
#pragma once

#include "model/Rindo.h"

#include <string>

namespace rindo {

// Reads the file r.FileName (made absolute) into r; the undo and redo logs are
// cleared first, and the puzzle is clean afterwards. A style or printer-style
// file leaves r.FileName empty.
bool LoadFromFile(TRindo& r);
// Writes r as fileType (a TFileType) through a safe replace. A puzzle file
// written marks the puzzle clean; style and printer-style files leave it.
bool SaveToFile(TRindo& r, const std::string& fileName, int fileType);

// A puzzle file kept elsewhere than the puzzle's own folder (a recovery copy):
// its picture names are written and read relative to pictureFolder (as
// PuzzleFolderOf gives it; "" keeps them whole). Writing marks nothing clean;
// reading is true only for a puzzle file read whole, and leaves r.FileName.
bool WritePuzzleCopy(const TRindo& r, const std::string& fileName, const std::string& pictureFolder);
bool ReadPuzzleCopy(TRindo& r, const std::string& fileName, const std::string& pictureFolder);

enum class TPrinterStyleLoad { Loaded, NotAPrinterStyle, Unreadable };
// Reads the page layout of a printer-style file into the open puzzle as one
// edit. Any other file, or one that cannot be read whole, changes nothing.
TPrinterStyleLoad LoadPrinterStyle(TRindo& r, const std::string& fileName);

} // namespace rindo
