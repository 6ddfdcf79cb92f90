// The arrow-style language: small line-drawing programs, in named sections of
// one text, that draw the arrows of clue squares, bend marks and marker circles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rindo {

class TFigureCanvas;

// What a run needs of the renderer's drawing state.
struct TArrowStyleFrame {
    int CellSize = 64;
    int OffsetX = 0;
    int OffsetY = 0;
    int ThinPx = 1;
    int ThinLine = 10;  // value of the variable THIN, per mille
    int ThickLine = 30; // value of the variable THICK, per mille
};

// Why a run stopped. Finished (the text ran out) and End ("[End]", "END" or
// the name of the next section) are the normal ends.
enum class TArrowStop { Finished, End, Unknown, BadExpression, WorkBound, MissingSection };

// What a run did: where it stopped and how many figures it drew.
struct TArrowRun {
    TArrowStop Stop = TArrowStop::Finished;
    std::string Token; // the token it stopped at
    int Line = 0;      // of that token in the style text, from 1; 0 when unknown
    int Figures = 0;
    bool Failed() const { return Stop != TArrowStop::Finished && Stop != TArrowStop::End; }
};

// A section's program with the style-text line (from 1) of each character.
struct TArrowProgram {
    std::string Text;
    std::vector<int> Lines;
    bool Found = false; // the section is in the style
};

// One blank between tokens, operators glued to their operands; "=" stands alone.
std::string NormaliseArrowStyle(std::string_view style);

// The program of one section of a normalised style: the common "[Base]" part
// followed by everything after the section's name. Empty when the section is
// missing, so that nothing is drawn for it.
std::string ArrowStyleProgram(std::string_view normalised, std::string_view section);

// The same as ArrowStyleProgram from the style text itself, keeping lines.
TArrowProgram TracedArrowProgram(std::string_view style, std::string_view section);

// Runs a program with its origin at (x, y) before the frame's offsets; every
// point is scaled to pixels, mirrored (x negated), then swapped (x and y
// exchanged). The pen colour is the caller's; the brush takes it. A run does
// at most MaxArrowWork commands and points and reaches at most MaxArrowReach
// per mille from its origin, so no style text can hold up or flood drawing.
TArrowRun RunArrowProgram(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y,
                          std::string_view program, bool swap, bool mirror);
TArrowRun RunArrowProgram(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y,
                          const TArrowProgram& program, bool swap, bool mirror);

// TracedArrowProgram and RunArrowProgram in one call; a missing section draws
// nothing and says so.
TArrowRun RunArrowStyle(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view style,
                   std::string_view section, bool swap, bool mirror);

} // namespace rindo
