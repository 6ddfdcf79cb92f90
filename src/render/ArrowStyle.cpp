#include "render/ArrowStyle.h"

#include "render/ArrowExpression.h"
#include "render/Canvas.h"
#include "render/DrawingLimits.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace rindo {

namespace {

// Every occurrence, scanning on after each replacement.
void ReplaceAll(std::string& text, std::string_view find, std::string_view replacement)
{
    std::string result;
    size_t start = 0;
    for (size_t pos; (pos = text.find(find, start)) != std::string::npos; start = pos + find.size()) {
        result.append(text, start, pos - start);
        result.append(replacement);
    }
    result.append(text, start);
    text = std::move(result);
}

void Trim(std::string& text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    text = first < last ? std::string(first, last) : std::string();
}

// Styles come from puzzle files and squares may be large: a coordinate that
// leaves the int range stops at its end.
int Pixel(int64_t v)
{
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class TTokens {
public:
    explicit TTokens(std::string_view program) : rest_(program) {}

    std::optional<std::string_view> Next()
    {
        if (rest_.empty())
            return std::nullopt;
        const size_t blank = rest_.find(' ');
        const std::string_view token = rest_.substr(0, blank);
        rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
        return token;
    }

private:
    std::string_view rest_;
};

class TInterpreter {
public:
    TInterpreter(TCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view program, bool swap,
                 bool mirror)
        : canvas_(canvas), frame_(frame), originX_(x + frame.OffsetX), originY_(y + frame.OffsetY), tokens_(program),
          swap_(swap), mirror_(mirror),
          variables_{{"THIN", frame.ThinLine}, {"THICK", frame.ThickLine}}
    {
    }

    void Run()
    {
        canvas_.Brush = {canvas_.Pen.Color, false};
        canvas_.MoveTo(originX_, originY_);
        canvas_.Pen.Width = frame_.ThinPx;
        while (const auto token = tokens_.Next())
            if (!Command(*token))
                return;
    }

private:
    // Carries out one command; false ends the program.
    bool Command(std::string_view token)
    {
        if (token.starts_with('%'))
            return Assign(token.substr(1));
        if (token == "LINES" || token == "POLYLINE" || token == "POLYGON")
            return Figure(token);
        if (token == "LINEWIDTH") {
            const auto width = Expression();
            if (width)
                canvas_.Pen.Width = std::max(1, int(int64_t(frame_.CellSize) * SanePerMille(*width) / 1000));
            return width.has_value();
        }
        if (token == "PENCOLOR" || token == "BRUSHCOLOR")
            return Colour(token == "PENCOLOR");
        if (token == "ARC")
            return Arc();
        return false; // "[End]", "END", the next section or anything unknown
    }

    bool Assign(std::string_view name)
    {
        const auto equals = tokens_.Next();
        if (!equals || *equals != "=")
            return false;
        const auto value = Expression();
        if (value)
            variables_[std::string(name)] = *value;
        return value.has_value();
    }

    bool Figure(std::string_view kind)
    {
        const auto count = Expression();
        if (!count)
            return false;
        std::vector<TPixelPoint> points;
        for (int32_t i = 0; i < *count; ++i) {
            const auto point = Point();
            if (!point)
                return false;
            points.push_back(*point);
        }
        if (kind == "POLYGON") {
            if (!points.empty())
                canvas_.Polygon(points);
        } else if (kind == "POLYLINE") {
            if (!points.empty())
                points.push_back(points.front());
            canvas_.Polyline(points);
        } else if (!points.empty()) {
            canvas_.MoveTo(points[0].x, points[0].y);
            for (size_t i = 1; i < points.size(); ++i)
                canvas_.LineTo(points[i].x, points[i].y);
        }
        return true;
    }

    bool Colour(bool pen)
    {
        const auto r = Expression();
        const auto g = r ? Expression() : std::nullopt;
        const auto b = g ? Expression() : std::nullopt;
        if (!b)
            return false;
        const TColor colour = TColor(uint32_t(int64_t(*b) * 65536 + int64_t(*g) * 256 + *r));
        if (pen)
            canvas_.Pen.Color = colour;
        else
            canvas_.Brush = {colour, false};
        return true;
    }

    bool Arc()
    {
        std::optional<TPixelPoint> p[4];
        for (auto& point : p) {
            point = Point();
            if (!point)
                return false;
        }
        const TRect box{std::min(p[0]->x, p[1]->x), std::min(p[0]->y, p[1]->y), std::max(p[0]->x, p[1]->x),
                        std::max(p[0]->y, p[1]->y)};
        // Mirroring or swapping alone reverses the turning sense; exchanging the
        // ends keeps the same piece of the ellipse.
        if (swap_ == mirror_)
            canvas_.Arc(box, *p[3], *p[2]);
        else
            canvas_.Arc(box, *p[2], *p[3]);
        return true;
    }

    std::optional<int32_t> Expression()
    {
        const auto token = tokens_.Next();
        return token ? EvalArrowExpression(*token, variables_) : std::nullopt;
    }

    std::optional<TPixelPoint> Point()
    {
        const auto x = Expression();
        const auto y = x ? Expression() : std::nullopt;
        if (!y)
            return std::nullopt;
        int64_t px = int64_t(*x) * frame_.CellSize / 1000;
        int64_t py = int64_t(*y) * frame_.CellSize / 1000;
        if (mirror_)
            px = -px;
        if (swap_)
            std::swap(px, py);
        return TPixelPoint{Pixel(px + originX_), Pixel(py + originY_)};
    }

    TCanvas& canvas_;
    const TArrowStyleFrame& frame_;
    const int originX_;
    const int originY_;
    TTokens tokens_;
    const bool swap_;
    const bool mirror_;
    TArrowVariables variables_;
};

} // namespace

std::string NormaliseArrowStyle(std::string_view style)
{
    std::string text(style);
    // Any line break separates tokens, whatever system wrote the file.
    ReplaceAll(text, "\r\n", " ");
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    Trim(text);
    ReplaceAll(text, "=", " = ");
    Trim(text);
    while (text.find("  ") != std::string::npos)
        ReplaceAll(text, "  ", " ");
    Trim(text);
    // A blank before "-" stays: "0 -8" are two coordinates.
    static const std::pair<std::string_view, std::string_view> Glue[] = {
        {"+ ", "+"}, {" +", "+"}, {"/ ", "/"}, {" /", "/"}, {"* ", "*"}, {" *", "*"}, {"- ", "-"}};
    for (const auto& [find, replacement] : Glue) {
        ReplaceAll(text, find, replacement);
        Trim(text);
    }
    return text;
}

std::string ArrowStyleProgram(std::string_view normalised, std::string_view section)
{
    std::string program;
    if (const size_t base = normalised.find("[Base]"); base != std::string_view::npos) {
        const std::string_view rest = normalised.substr(std::min(normalised.size(), base + 7));
        program = std::string(rest.substr(0, rest.find("[End]")));
    }
    const size_t found = normalised.find(section);
    if (found == std::string_view::npos)
        return {};
    program += normalised.substr(std::min(normalised.size(), found + section.size() + 1));
    return program;
}

void RunArrowProgram(TCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view program,
                     bool swap, bool mirror)
{
    TInterpreter(canvas, frame, x, y, program, swap, mirror).Run();
}

void RunArrowStyle(TCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view style,
                   std::string_view section, bool swap, bool mirror)
{
    RunArrowProgram(canvas, frame, x, y, ArrowStyleProgram(NormaliseArrowStyle(style), section), swap, mirror);
}

} // namespace rindo
