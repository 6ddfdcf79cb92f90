/*
 * Caches fonts, measured lines, laid-out glyph runs and rimmed-text images for one paint device,
 * so the metrics match that device's resolution. Face looks up a font by name, height and bold,
 * remembering the last hit to skip the search when the same font repeats. Each face keeps its
 * lines by text; each line fills in its glyph runs when first drawn, and keeps rimmed images by
 * text colour, rim colour and rim width.
 */
#include "qt/QtTextCache.h"

#include "qt/QtColor.h"
#include "qt/QtFonts.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <string_view>

namespace rindo {

TQtTextCache::TFace& TQtTextCache::Face(const TFont& font)
{
    // The lookup key views the name without copying it; a new entry stores its own TKey.
    const auto key = std::make_tuple(std::string_view(font.Name), font.Height, font.Bold);
    if (last_ != faces_.end() && last_->first == key)
        return last_->second;
    last_ = faces_.find(key);
    if (last_ == faces_.end()) {
        const QFont q = MakeQFont(font);
        const QFontMetrics metrics(q, device_);
        // The cell height is ascent plus descent; negative leading is clamped to 0.
        const TTextMetrics cell{metrics.ascent() + metrics.descent(), metrics.ascent(), std::max(0, metrics.leading())};
        last_ = faces_.emplace(TKey(font.Name, font.Height, font.Bold), TFace{q, metrics, cell, {}}).first;
    }
    return last_->second;
}

TQtTextCache::TLine& TQtTextCache::Line(TFace& face, const std::string& text)
{
    auto line = face.Lines.find(text);
    if (line == face.Lines.end()) {
        const QString unicode = ToQString(text);
        // The width is the whole string's advance in the face's metrics.
        const int width = face.Metrics.horizontalAdvance(unicode);
        // Glyphs stay empty until Glyphs first lays the line out.
        line = face.Lines.emplace(text, TLine{unicode, width, std::nullopt, {}}).first;
    }
    return line->second;
}

const QList<QGlyphRun>& TQtTextCache::Glyphs(const TFace& face, TLine& line) const
{
    if (!line.Glyphs) {
        // One unwrapped line laid out in the face's font on the cache's device.
        QTextLayout layout(line.Text, face.Font, device_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine laid = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            // Positions are raised by the line's ascent, so a run drawn at a baseline origin sits
            // on that baseline.
            for (QPointF& p : positions)
                p.ry() -= laid.ascent();
            run.setPositions(positions);
        }
        line.Glyphs = std::move(runs);
    }
    return *line.Glyphs;
}

const TQtTextCache::TStamp& TQtTextCache::Rimmed(const TFace& face, TLine& line, TColor colour, TColor rim,
                                                 int width) const
{
    // One stamp is made for each combination of text colour, rim colour and width.
    const auto key = std::make_tuple(colour, rim, width);
    if (const auto found = line.Rimmed.find(key); found != line.Rimmed.end())
        return found->second;
    const QList<QGlyphRun>& runs = Glyphs(face, line);
    // The glyphs' own boxes: accents on capitals reach above the font's ascent.
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
    }
    // Smoothing reaches a pixel past the outline.
    const int margin = width + 2;
    // A rim width of 1 gives a margin of 3, so the ink box grows 3 pixels on every side.
    const QRect area = ink.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const auto draw = [&](QPoint origin, TColor c) {
        painter.setPen(QtColor(c));
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(origin, run);
    };
    // Moves the baseline so that the area's top-left lands on the image's corner.
    const QPoint origin = -area.topLeft();
    // The rim is drawn first at every offset, so the text in its own colour lies on top.
    for (const TPixelPoint& offset : RimOffsets(width))
        draw(origin + QPoint(offset.x, offset.y), rim);
    draw(origin, colour);
    painter.end();
    // Offset is the area's top-left relative to the baseline, which TextOutWithRim adds to the
    // origin.
    return line.Rimmed.emplace(key, TStamp{std::move(image), area.topLeft()}).first->second;
}

} // namespace rindo
