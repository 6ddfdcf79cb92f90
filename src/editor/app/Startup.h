// The program's main routine: folders, language file, windows, splash, the
// first puzzle, the message loop, and the window positions kept afterwards.
#pragma once

class QApplication;
class QCoreApplication;

namespace rindo {

int RunEditor(QApplication& app);
// Prints the command line's help in the interface language; needs no display.
int PrintHelp(QCoreApplication& app);

} // namespace rindo
