// The pictures of the palette's buttons. Toolbar buttons show glyphs by number
// from one of two strips; the number 0 has no picture of its own, so a button
// then shows its resting glyph (greyed while disabled).
#pragma once

#include <QIcon>

class QToolButton;

namespace rindo {

enum class TGlyphStrip { Buttons, Visibility, ClueArrows };

QIcon GlyphIcon(TGlyphStrip strip, int glyph);
// An icon of src/frontend/icons by its name, without ".svg".
QIcon NamedIcon(const char* name);
// Gives a button its strip and resting glyph, and shows the resting glyph.
void UseGlyphStrip(QToolButton* button, TGlyphStrip strip, int restGlyph);
void LoadIconResources();
// Toolbar buttons change only when the new state differs, so that a refresh
// repaints nothing that stays the same.
void SetButtonEnabled(QToolButton* button, bool enabled);
void SetButtonDown(QToolButton* button, bool down);
void SetButtonGlyph(QToolButton* button, int glyph);

} // namespace rindo
