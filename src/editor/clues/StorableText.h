// Text typed or pasted into a window ends up in the puzzle as code page 1250.
// A character the code page lacks is refused, never replaced: the window puts
// its last storable text back and the user is told which character it was.
#pragma once

class QWidget;

namespace rindo {

class Dialogs;

// Beeps and names the character in a message.
void TellNotStorable(Dialogs& dialogs, QWidget* parent, char32_t character);

} // namespace rindo
