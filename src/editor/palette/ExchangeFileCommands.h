// Opening ipuz and .puz files and saving the puzzle as one, from the
// palette's open and save dialogs, with the outcome shown in message boxes.
#pragma once

#include "model/Rindo.h"

#include <string>

class QWidget;

namespace rindo {

class Dialogs;

class ExchangeFileCommands {
public:
    // "description|*.ipuz|description|*.puz" for the file dialogs (code page 1250).
    static std::string Filters();
    // Replaces r by the file's puzzle; on failure r stays and a box says why.
    static bool Import(Dialogs& dialogs, QWidget* parent, TRindo& r, const std::string& fileName);
    // Writes r as the file's format; r keeps its own name and state.
    static void Export(Dialogs& dialogs, QWidget* parent, TRindo& r, const std::string& fileName);
};

} // namespace rindo
