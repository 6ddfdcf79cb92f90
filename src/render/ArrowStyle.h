// The arrow-style language: small line-drawing programs, in named sections of
// one text, that draw the arrows of clue squares, bend marks and marker circles.
#pragma once

#include <string>
#include <string_view>

namespace rindo {

class TCanvas;

// What a run needs of the renderer's drawing state.
struct TArrowStyleFrame {
    int CellSize = 64;
    int OffsetX = 0;
    int OffsetY = 0;
    int ThinPx = 1;
    int ThinLine = 10;  // value of the variable THIN, per mille
    int ThickLine = 30; // value of the variable THICK, per mille
};

// One blank between tokens, operators glued to their operands; "=" stands alone.
std::string NormaliseArrowStyle(std::string_view style);

// The program of one section of a normalised style: the common "[Base]" part
// followed by everything after the section's name. Empty when the section is
// missing, so that nothing is drawn for it.
std::string ArrowStyleProgram(std::string_view normalised, std::string_view section);

// Runs a program with its origin at (x, y) before the frame's offsets; every
// point is scaled to pixels, mirrored (x negated), then swapped (x and y
// exchanged). The pen colour is the caller's; the brush takes it.
void RunArrowProgram(TCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view program,
                     bool swap, bool mirror);

// NormaliseArrowStyle, ArrowStyleProgram and RunArrowProgram in one call.
void RunArrowStyle(TCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view style,
                   std::string_view section, bool swap, bool mirror);

} // namespace rindo
