/*
 * Maps glyph numbers of three strips to SVG icons in the resources built into the program, and
 * keeps each toolbar button's strip, resting glyph and shown glyph as Qt properties. UseGlyphStrip
 * has to run on a button before SetButtonGlyph, which reads those properties. SetButtonGlyph skips
 * a glyph number that is already shown. The enable and check setters touch a button only when its
 * state changes.
 */
#include "editor/widgets/Glyphs.h"

#include <QToolButton>

#include <array>

// Q_INIT_RESOURCE has to be used outside any namespace, so it is wrapped here and reached through
// LoadIconResources.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace rindo {

namespace {

// Glyph n of each strip is the icon named at index n; index 0 is "no picture".
constexpr std::array<const char*, 32> ButtonGlyphs = {
    nullptr,
    "down-start-on", "down-start-off", "across-start-on", "across-start-off",
    "numbered-on", "numbered-off", "circle-on", "circle-off",
    "mark-number-on", "mark-number-off", "circled-number-on", "circled-number-off",
    "symmetry-none", "symmetry-half-turn", "symmetry-quarter-turn",
    "symmetry-mirror-top-bottom", "symmetry-mirror-left-right", "symmetry-both-mirrors",
    "zoom-out", "zoom-in", "bend-on", "bend-off", "undo", "redo",
    "new", "open", "save", "save-as", "view-full", "view-puzzle", "view-solution",
};

constexpr std::array<const char*, 15> VisibilityGlyphs = {
    nullptr,
    "letter-hidden", "letter-given", "number-hidden", "number-shown",
    "left-line-hidden", "left-line-shown", "right-line-hidden", "right-line-shown",
    "top-line-hidden", "top-line-shown", "bottom-line-hidden", "bottom-line-shown",
    "black-hidden", "black-shown",
};

// The clue-square editor's arrows: 1..6 pressed, 7..12 the same released.
constexpr std::array<const char*, 13> ClueArrowGlyphs = {
    nullptr,
    "clue-arrow-left-down-on", "clue-arrow-down-on", "clue-arrow-right-down-on",
    "clue-arrow-up-right-on", "clue-arrow-right-on", "clue-arrow-down-right-on",
    "clue-arrow-left-down-off", "clue-arrow-down-off", "clue-arrow-right-down-off",
    "clue-arrow-up-right-off", "clue-arrow-right-off", "clue-arrow-down-right-off",
};

// Glyph 0 and numbers past the strip give an empty icon instead of reading outside the array;
// glyph 15 in the 15-entry visibility strip, for example, is out of range.
template <size_t N> QIcon StripIcon(const std::array<const char*, N>& strip, int glyph)
{
    return glyph > 0 && glyph < int(N) ? NamedIcon(strip[size_t(glyph)]) : QIcon();
}

} // namespace

void LoadIconResources() { InitIconResources(); }

QIcon NamedIcon(const char* name) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))); }

QIcon GlyphIcon(TGlyphStrip strip, int glyph)
{
    switch (strip) {
    case TGlyphStrip::Buttons:
        return StripIcon(ButtonGlyphs, glyph);
    case TGlyphStrip::Visibility:
        return StripIcon(VisibilityGlyphs, glyph);
    case TGlyphStrip::ClueArrows:
        return StripIcon(ClueArrowGlyphs, glyph);
    }
    // Reached only for a value outside the enumeration, such as one cast from a stray property.
    return {};
}

void UseGlyphStrip(QToolButton* button, TGlyphStrip strip, int restGlyph)
{
    const int size = strip == TGlyphStrip::Visibility ? 15 : 16;
    button->setIconSize(QSize(size, size));
    button->setProperty("strip", int(strip));
    button->setProperty("restGlyph", restGlyph);
    // The stored number is reset to -1 so that the SetButtonGlyph below, which skips a number
    // already shown, sets the icon for restGlyph.
    button->setProperty("glyph", -1);
    SetButtonGlyph(button, restGlyph);
}

void SetButtonGlyph(QToolButton* button, int glyph)
{
    // The stored number is compared, not the picture: glyph 0 and the resting glyph show the same
    // icon but count as different.
    if (button->property("glyph").toInt() == glyph)
        return;
    button->setProperty("glyph", glyph);
    const auto strip = TGlyphStrip(button->property("strip").toInt());
    button->setIcon(GlyphIcon(strip, glyph ? glyph : button->property("restGlyph").toInt()));
}

void SetButtonEnabled(QToolButton* button, bool enabled)
{
    if (button->isEnabled() != enabled)
        button->setEnabled(enabled);
}

void SetButtonDown(QToolButton* button, bool down)
{
    if (button->isChecked() != down)
        button->setChecked(down);
}

} // namespace rindo
