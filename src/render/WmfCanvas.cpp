#include "render/WmfCanvas.h"

#include "render/Picture.h"
#include "render/PictureScaling.h"
#include "render/Renderer.h"
#include "render/TextMeasurer.h"

#include <algorithm>

namespace rindo {

namespace {

constexpr int UnitsPerInch = 96;

enum : uint16_t { TaLeft = 0, TaRight = 2, TaCenter = 6, TaBottom = 8, TaBaseline = 24 };

// The face name without the character-set suffix: the font record carries the
// code page itself, and readers know the plain names.
std::string FaceName(const std::string& name)
{
    return name.size() > 3 && name.ends_with(" CE") ? name.substr(0, name.size() - 3) : name;
}

} // namespace

TWmfCanvas::TWmfCanvas(int width, int height, const TTextMeasurer& measurer)
    : measurer_(measurer), width_(width), height_(height)
{
    records_.SetWindow(width, height);
}

std::string TWmfCanvas::Finish() const { return records_.Finish(width_, height_, UnitsPerInch); }

void TWmfCanvas::Select(int& current, int wanted)
{
    if (current != wanted) {
        records_.SelectObject(wanted);
        current = wanted;
    }
}

void TWmfCanvas::UsePen()
{
    const int rop = Pen.Mode == TPenMode::Xor ? 1 : 0;
    if (state_.Rop != rop) {
        records_.SetRop2(rop == 1);
        state_.Rop = rop;
    }
    const auto key = std::make_tuple(Pen.Color & 0xFFFFFF, std::max(1, Pen.Width));
    auto pen = pens_.find(key);
    if (pen == pens_.end())
        pen = pens_.emplace(key, records_.CreatePen(std::get<0>(key), std::get<1>(key))).first;
    Select(state_.Pen, pen->second);
}

void TWmfCanvas::UseBrush()
{
    const auto key = std::make_tuple(Brush.Clear ? 0 : Brush.Color & 0xFFFFFF, Brush.Clear);
    auto brush = brushes_.find(key);
    if (brush == brushes_.end())
        brush = brushes_.emplace(key, records_.CreateBrush(std::get<0>(key), std::get<1>(key))).first;
    Select(state_.Brush, brush->second);
}

void TWmfCanvas::UseText()
{
    const auto key = std::make_tuple(FaceName(Font.Name), Font.Height, Font.Bold, Font.Escapement);
    auto font = fonts_.find(key);
    if (font == fonts_.end()) {
        TFont face = Font;
        face.Name = std::get<0>(key);
        font = fonts_.emplace(key, records_.CreateFont(face)).first;
    }
    Select(state_.Font, font->second);
    if (state_.TextColor != (Font.Color & 0xFFFFFF)) {
        state_.TextColor = Font.Color & 0xFFFFFF;
        records_.SetTextColor(state_.TextColor);
    }
    const int mode = Brush.Clear ? 1 : 2;
    if (state_.BkMode != mode) {
        state_.BkMode = mode;
        records_.SetBkMode(mode == 2);
    }
    if (!Brush.Clear && state_.BkColor != (Brush.Color & 0xFFFFFF)) {
        state_.BkColor = Brush.Color & 0xFFFFFF;
        records_.SetBkColor(state_.BkColor);
    }
    const int align = (HorzAlign == THorzAlign::Left ? TaLeft : HorzAlign == THorzAlign::Center ? TaCenter : TaRight) |
                      (VertAlign == TVertAlign::Baseline ? TaBaseline : TaBottom);
    if (state_.Align != align) {
        state_.Align = align;
        records_.SetTextAlign(uint16_t(align));
    }
}

bool TWmfCanvas::Outside(int64_t left, int64_t top, int64_t right, int64_t bottom) const
{
    return right <= 0 || bottom <= 0 || left >= width_ || top >= height_;
}

bool TWmfCanvas::Outside(const std::vector<TPixelPoint>& points) const
{
    if (points.empty())
        return true;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](const TPixelPoint& a, const TPixelPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](const TPixelPoint& a, const TPixelPoint& b) { return a.y < b.y; });
    // Wide enough for points at the ends of the int range and a pen around them.
    const int64_t pen = std::max(1, Pen.Width);
    return Outside(minX->x - pen, minY->y - pen, maxX->x + pen + 1, maxY->y + pen + 1);
}

void TWmfCanvas::Rectangle(const TRect& r)
{
    TRect cut = r;
    // A fill whose outline has its colour covers exactly its pixels and can be cut.
    if (!Brush.Clear && Pen.Color == Brush.Color && Pen.Width <= 1)
        cut = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width_), std::min(r.Bottom, height_)};
    if (cut.Right <= cut.Left || cut.Bottom <= cut.Top || Outside(cut.Left, cut.Top, cut.Right, cut.Bottom))
        return;
    UsePen();
    UseBrush();
    records_.Rectangle(cut);
}

void TWmfCanvas::Polygon(const std::vector<TPixelPoint>& points)
{
    if (Outside(points))
        return;
    UsePen();
    UseBrush();
    records_.Polygon(points);
}

void TWmfCanvas::Polyline(const std::vector<TPixelPoint>& points)
{
    if (Outside(points))
        return;
    UsePen();
    records_.Polyline(points);
}

// The pen position is kept here, so that a line wholly outside the picture can
// be left out and the next one still starts where it should.
void TWmfCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

void TWmfCanvas::LineTo(int x, int y)
{
    const TPixelPoint from = position_;
    position_ = {x, y};
    if (Outside({from, position_}))
        return;
    UsePen();
    records_.MoveTo(from.x, from.y);
    records_.LineTo(x, y);
}

void TWmfCanvas::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    if (Outside(box.Left, box.Top, box.Right, box.Bottom))
        return;
    UsePen();
    records_.Arc(box, start, end);
}

void TWmfCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    const TTextMetrics metrics = measurer_.Metrics(Font);
    const int width = measurer_.TextWidth(Font, text);
    const int left = HorzAlign == THorzAlign::Left ? x : HorzAlign == THorzAlign::Center ? x - width / 2 : x - width;
    const int top = VertAlign == TVertAlign::Baseline ? y - metrics.Ascent : y - metrics.Height;
    if (Font.Escapement == 0 && Outside(left, top, left + width, top + metrics.Height))
        return;
    UseText();
    records_.TextOut(x, y, text);
}

TSize TWmfCanvas::TextExtent(const std::string& text)
{
    return {measurer_.TextWidth(Font, text), measurer_.Metrics(Font).Height};
}

TTextMetrics TWmfCanvas::TextMetrics() { return measurer_.Metrics(Font); }

// A clip is set inside a saved device context, so that restoring it removes the
// clip; objects are never deleted, so whatever the restore selects still exists.
void TWmfCanvas::IntersectClip(const TRect& r)
{
    if (!clipped_) {
        records_.SaveDC();
        saved_ = state_;
        clipped_ = true;
    }
    records_.IntersectClipRect(r);
}

void TWmfCanvas::RemoveClip()
{
    if (!clipped_)
        return;
    records_.RestoreDC();
    state_ = saved_;
    clipped_ = false;
}

void TWmfCanvas::StretchDraw(const TRect& target, const TPicture& picture)
{
    const int w = target.Right - target.Left;
    const int h = target.Bottom - target.Top;
    if (w <= 0 || h <= 0 || picture.Width <= 0 || picture.Height <= 0)
        return;
    // The file holds no transparency: transparent parts take the brush colour,
    // which is the colour of the block the picture is drawn on.
    records_.StretchDib(target, FlattenPicture(ShrinkPicture(picture, w, h), Brush.Color));
}

std::string RenderToWmf(TRenderer& renderer, const TTextMeasurer& measurer)
{
    const TSize size = renderer.MetafileSize();
    TWmfCanvas canvas(size.Width, size.Height, measurer);
    renderer.RenderToMetafile(canvas);
    return canvas.Finish();
}

} // namespace rindo
