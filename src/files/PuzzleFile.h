// Reading and writing whole puzzle, style and printer-style files.
#pragma once

#include "model/Rindo.h"

#include <string>

namespace rindo {

// Reads the file r.FileName (made absolute) into r; the undo and redo logs are
// cleared first. A style or printer-style file leaves r.FileName empty.
bool LoadFromFile(TRindo& r);
// Writes r as fileType (a TFileType) through a safe replace; clears Modified on success.
bool SaveToFile(TRindo& r, const std::string& fileName, int fileType);

} // namespace rindo
