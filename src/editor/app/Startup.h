// The program's main routine: folders, language file, windows, splash, the
// first puzzle, the message loop, and the window positions kept afterwards.
#pragma once

class QApplication;

namespace rindo {

int RunEditor(QApplication& app);

} // namespace rindo
