// Operations on every square of a kind at once, offered by the settings
// dialog. Each is one edit, so one undo step, however many squares it changes.
#pragma once

namespace rindo {

class TRindo;

// Which words or edges an operation reaches: across words and horizontal
// edges, down words and vertical edges, or both.
enum class TScope { Across, Both, Down };

// Word starts on or off where a word of two or more letters starts.
void SetWordStarts(TRindo& rindo, TScope scope, bool on);
// Thick edges shown in the puzzle view or not.
void ShowThickLines(TRindo& rindo, TScope scope, bool shown);
// Numbers of word starts shown in the puzzle view or not.
void ShowNumbers(TRindo& rindo, TScope scope, bool shown);
// Word starts take part in numbering or are left out of it.
void IncludeInNumbering(TRindo& rindo, TScope scope, bool included);
// Every letter given (shown in the puzzle) or not.
void GiveLetters(TRindo& rindo, bool given);
// Every black square shown or hidden in the puzzle view.
void HideBlackSquares(TRindo& rindo, bool hidden);
// The letters of one-letter words given or not.
void GiveEnclosedLetters(TRindo& rindo, bool given);

} // namespace rindo
