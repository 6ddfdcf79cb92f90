/*
 * Turns arrow-style text into drawing. Traced records the style-text line of each character.
 * Normalise reduces the text to single-blank tokens with operators glued to their operands, and
 * ProgramOf joins the [Base] part with the chosen section. TTokens splits that text on blanks.
 * TInterpreter carries out one command per token on a TFigureCanvas, scaling per-mille coordinates
 * by the cell size, mirroring and swapping them, and charging work so a run stops past
 * MaxArrowWork. The public functions chain these steps; the TArrowProgram overload maps where a
 * run stopped back to a line of the style text.
 */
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

// Text that remembers the style-text line of each character through the
// replacements of normalising; inserted characters take the line of what
// they replace.
struct TTracedText {
    std::string Text;
    std::vector<int> Lines;

    // Every occurrence, scanning on after each replacement.
    void ReplaceAll(std::string_view find, std::string_view replacement)
    {
        TTracedText result;
        size_t start = 0;
        // Scanning resumes after the replaced text, so a replacement is never searched again. One
        // pass therefore turns three blanks into two, which is why blanks are collapsed in a loop
        // below.
        for (size_t pos; (pos = Text.find(find, start)) != std::string::npos; start = pos + find.size()) {
            result.Append(*this, start, pos - start);
            result.Text.append(replacement);
            // Inserted characters take the line of the first character they replace.
            result.Lines.insert(result.Lines.end(), replacement.size(), Lines[pos]);
        }
        result.Append(*this, start, Text.size() - start);
        *this = std::move(result);
    }

    void Trim()
    {
        // Every control character and the space count as blank.
        const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
        const size_t first = size_t(std::find_if_not(Text.begin(), Text.end(), blank) - Text.begin());
        // base() turns the reverse iterator into the position just past the last non-blank
        // character.
        const size_t last = size_t(std::find_if_not(Text.rbegin(), Text.rend(), blank).base() - Text.begin());
        *this = first < last ? Part(first, last - first) : TTracedText();
    }

    TTracedText Part(size_t start, size_t count) const
    {
        TTracedText part;
        part.Append(*this, start, count);
        return part;
    }

    void Append(const TTracedText& other, size_t start, size_t count)
    {
        // Both are clamped, so a count of npos means "to the end" and an out-of-range start gives
        // nothing.
        start = std::min(start, other.Text.size());
        count = std::min(count, other.Text.size() - start);
        Text.append(other.Text, start, count);
        Lines.insert(Lines.end(), other.Lines.begin() + long(start), other.Lines.begin() + long(start + count));
    }
};

TTracedText Traced(std::string_view text)
{
    TTracedText traced{std::string(text), std::vector<int>(text.size(), 1)};
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        // A newline belongs to the line it ends.
        traced.Lines[i] = line;
        line += text[i] == '\n';
    }
    return traced;
}

TTracedText Normalise(TTracedText text)
{
    // Any line break separates tokens, whatever system wrote the file.
    text.ReplaceAll("\r\n", " ");
    std::replace(text.Text.begin(), text.Text.end(), '\r', ' ');
    std::replace(text.Text.begin(), text.Text.end(), '\n', ' ');
    text.Trim();
    // Blanks around "=" make it a token of its own: "%a=3" becomes "%a = 3".
    text.ReplaceAll("=", " = ");
    text.Trim();
    while (text.Text.find("  ") != std::string::npos)
        text.ReplaceAll("  ", " ");
    text.Trim();
    // A blank before "-" stays: "0 -8" are two coordinates.
    static const std::pair<std::string_view, std::string_view> Glue[] = {
        {"+ ", "+"}, {" +", "+"}, {"/ ", "/"}, {" /", "/"}, {"* ", "*"}, {" *", "*"}, {"- ", "-"}};
    for (const auto& [find, replacement] : Glue) {
        // For example, "1 + 2" becomes "1+2", a single operand token.
        text.ReplaceAll(find, replacement);
        text.Trim();
    }
    return text;
}

TArrowProgram ProgramOf(const TTracedText& normalised, std::string_view section)
{
    TTracedText program;
    if (const size_t base = normalised.Text.find("[Base]"); base != std::string::npos) {
        // Seven characters skip "[Base]" and the blank after it. Without "[End]" the rest of the
        // text is taken.
        const TTracedText rest = normalised.Part(base + 7, std::string::npos);
        program = rest.Part(0, rest.Text.find("[End]"));
    }
    const size_t found = normalised.Text.find(section);
    // A missing section gives an empty program with Found false, even when a [Base] part exists.
    if (found == std::string::npos)
        return {};
    // Skips the name and its blank. The section's text runs to the end of the whole style; the
    // interpreter stops at the next bracketed name.
    program.Append(normalised, found + section.size() + 1, std::string::npos);
    return {std::move(program.Text), std::move(program.Lines), true};
}

// Styles come from puzzle files and squares may be large: a coordinate that
// leaves the int range stops at its end.
int Pixel(int64_t v)
{
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class TTokens {
public:
    explicit TTokens(std::string_view program) : program_(program) {}

    std::optional<std::string_view> Next()
    {
        if (at_ >= program_.size())
            return std::nullopt;
        last_ = at_;
        // With no further blank the token runs to the end, and at_ passes the end, so the next
        // call returns nothing.
        const size_t blank = std::min(program_.find(' ', at_), program_.size());
        lastToken_ = program_.substr(at_, blank - at_);
        at_ = blank + 1;
        return lastToken_;
    }
    // The last token taken and where it starts.
    std::string_view Last() const { return lastToken_; }
    size_t LastOffset() const { return last_; }

private:
    std::string_view program_;
    size_t at_ = 0;
    size_t last_ = 0;
    std::string_view lastToken_;
};

class TInterpreter {
public:
    TInterpreter(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view program,
                 bool swap, bool mirror)
        : canvas_(canvas), frame_(frame), originX_(x + frame.OffsetX), originY_(y + frame.OffsetY), tokens_(program),
          swap_(swap), mirror_(mirror),
          variables_{{"THIN", frame.ThinLine}, {"THICK", frame.ThickLine}}
    {
    }

    TArrowRun Run()
    {
        // The brush takes the caller's pen colour and is solid. The pen starts ThinPx wide.
        canvas_.Brush = {canvas_.Pen.Color, false};
        canvas_.MoveTo(originX_, originY_);
        canvas_.Pen.Width = frame_.ThinPx;
        while (const auto token = tokens_.Next())
            if (!Work(1) || !Command(*token)) {
                run_.Token = std::string(tokens_.Last());
                break;
            }
        return run_;
    }

    size_t StopOffset() const { return tokens_.LastOffset(); }

private:
    // Takes units of the run's work; false (and the run stops) past the bound.
    bool Work(int64_t units)
    {
        work_ += units;
        if (work_ <= MaxArrowWork)
            return true;
        run_.Stop = TArrowStop::WorkBound;
        return false;
    }

    bool Fail(TArrowStop stop)
    {
        run_.Stop = stop;
        return false;
    }

    // Carries out one command; false ends the program.
    bool Command(std::string_view token)
    {
        if (token.starts_with('%'))
            return Assign(token.substr(1));
        if (token == "LINES" || token == "POLYLINE" || token == "POLYGON")
            return Figure(token);
        if (token == "LINEWIDTH") {
            const auto width = Expression();
            if (!width)
                return Fail(TArrowStop::BadExpression);
            // The width is per mille of the cell size, and never less than one pixel.
            canvas_.Pen.Width = std::max(1, int(int64_t(frame_.CellSize) * SanePerMille(*width) / 1000));
            return true;
        }
        if (token == "PENCOLOR" || token == "BRUSHCOLOR")
            return Colour(token == "PENCOLOR");
        if (token == "ARC")
            return Arc();
        // Any bracketed token names another section, which ends this one normally.
        const bool end = token == "[End]" || token == "END" || (token.starts_with('[') && token.ends_with(']'));
        return Fail(end ? TArrowStop::End : TArrowStop::Unknown);
    }

    bool Assign(std::string_view name)
    {
        const auto equals = tokens_.Next();
        if (!equals || *equals != "=")
            return Fail(TArrowStop::BadExpression);
        const auto value = Expression();
        if (!value)
            return Fail(TArrowStop::BadExpression);
        variables_[std::string(name)] = *value;
        return true;
    }

    bool Figure(std::string_view kind)
    {
        const auto count = Expression();
        if (!count)
            return Fail(TArrowStop::BadExpression);
        // The count is charged before any point is read, so a huge count stops the run before
        // points are collected. A negative count costs nothing and draws nothing.
        if (!Work(std::max(0, *count)))
            return false;
        std::vector<TPixelPoint> points;
        for (int32_t i = 0; i < *count; ++i) {
            const auto point = Point();
            if (!point)
                return Fail(TArrowStop::BadExpression);
            points.push_back(*point);
        }
        if (kind == "POLYGON") {
            if (!points.empty())
                canvas_.Polygon(points);
        } else if (kind == "POLYLINE") {
            // POLYLINE closes its outline by repeating the first point. LINES below draws an open
            // path and leaves the current position at its last point.
            if (!points.empty())
                points.push_back(points.front());
            canvas_.Polyline(points);
        } else if (!points.empty()) {
            canvas_.MoveTo(points[0].x, points[0].y);
            for (size_t i = 1; i < points.size(); ++i)
                canvas_.LineTo(points[i].x, points[i].y);
        }
        // A figure is counted when it has more than one point, or when it is a polygon with any
        // point.
        run_.Figures += points.size() > 1 || (kind == "POLYGON" && !points.empty());
        return true;
    }

    bool Colour(bool pen)
    {
        const auto r = Expression();
        const auto g = r ? Expression() : std::nullopt;
        const auto b = g ? Expression() : std::nullopt;
        if (!b)
            return Fail(TArrowStop::BadExpression);
        // Red goes in the low byte, as TColor stores it.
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
                return Fail(TArrowStop::BadExpression);
        }
        // The two corners may come in any order; the box is made from their minima and maxima.
        const TRect box{std::min(p[0]->x, p[1]->x), std::min(p[0]->y, p[1]->y), std::max(p[0]->x, p[1]->x),
                        std::max(p[0]->y, p[1]->y)};
        // Mirroring or swapping alone reverses the turning sense; exchanging the
        // ends keeps the same piece of the ellipse.
        if (swap_ == mirror_)
            canvas_.Arc(box, *p[3], *p[2]);
        else
            canvas_.Arc(box, *p[2], *p[3]);
        ++run_.Figures;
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
        // Clamping before scaling keeps the product in range. For example, with a 64-pixel cell, x
        // = 500 gives 32 pixels. Mirroring comes before swapping.
        const auto reach = [](int32_t v) { return int64_t(std::clamp(v, -MaxArrowReach, MaxArrowReach)); };
        int64_t px = reach(*x) * frame_.CellSize / 1000;
        int64_t py = reach(*y) * frame_.CellSize / 1000;
        if (mirror_)
            px = -px;
        if (swap_)
            std::swap(px, py);
        return TPixelPoint{Pixel(px + originX_), Pixel(py + originY_)};
    }

    TFigureCanvas& canvas_;
    const TArrowStyleFrame& frame_;
    const int originX_;
    const int originY_;
    TTokens tokens_;
    const bool swap_;
    const bool mirror_;
    TArrowVariables variables_;
    int64_t work_ = 0;
    TArrowRun run_;
};

} // namespace

std::string NormaliseArrowStyle(std::string_view style) { return Normalise(Traced(style)).Text; }

std::string ArrowStyleProgram(std::string_view normalised, std::string_view section)
{
    // The text is already normalised, so it is traced only to build a program; its line numbers
    // are not used.
    return ProgramOf(Traced(normalised), section).Text;
}

TArrowProgram TracedArrowProgram(std::string_view style, std::string_view section)
{
    return ProgramOf(Normalise(Traced(style)), section);
}

TArrowRun RunArrowProgram(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y,
                          std::string_view program, bool swap, bool mirror)
{
    return TInterpreter(canvas, frame, x, y, program, swap, mirror).Run();
}

TArrowRun RunArrowProgram(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y,
                          const TArrowProgram& program, bool swap, bool mirror)
{
    // A missing section stops the run at once without drawing anything.
    if (!program.Found) {
        TArrowRun missing;
        missing.Stop = TArrowStop::MissingSection;
        return missing;
    }
    TInterpreter interpreter(canvas, frame, x, y, program.Text, swap, mirror);
    TArrowRun run = interpreter.Run();
    // StopOffset is where the last token starts, which indexes the traced Lines. The line is set
    // only for runs that stopped early.
    if (run.Stop != TArrowStop::Finished && interpreter.StopOffset() < program.Lines.size())
        run.Line = program.Lines[interpreter.StopOffset()];
    return run;
}

TArrowRun RunArrowStyle(TFigureCanvas& canvas, const TArrowStyleFrame& frame, int x, int y, std::string_view style,
                        std::string_view section, bool swap, bool mirror)
{
    return RunArrowProgram(canvas, frame, x, y, TracedArrowProgram(style, section), swap, mirror);
}

} // namespace rindo
