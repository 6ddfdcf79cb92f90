/*
 * Maps face names from puzzle files to installed Qt families and builds QFonts sized so that
 * ascent plus descent equals the requested height. Resolved families and per-family cell ratios
 * are kept in function-local static hashes for the whole run. TQtTextMeasurer answers metrics and
 * widths through its own text cache.
 */
#include "qt/QtFonts.h"

#include "base/Cp1250.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace rindo {

namespace {

// Cell height (ascent + descent) of a family per pixel of em size.
double CellPerPixel(const QString& family)
{
    // Each family is measured once, at a 1000-pixel em so that rounding barely affects the ratio.
    static QHash<QString, double> ratios;
    const auto found = ratios.constFind(family);
    if (found != ratios.constEnd())
        return *found;
    QFont probe(family);
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    // A font reporting no cell height gets a ratio of 1, so its height is used directly as the
    // pixel size.
    const double ratio = cell > 0 ? cell / 1000.0 : 1.0;
    ratios.insert(family, ratio);
    return ratio;
}

QString FindFamily(const std::string& name)
{
    static const struct {
        const char* prefix;
        const char* family;
    } Substitutes[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    // A prefix match, so a name with a suffix such as " CE" maps too; these substitutes win even
    // over an installed face of that name.
    for (const auto& s : Substitutes)
        if (name.starts_with(s.prefix))
            return s.family;
    const QString family = ToQString(name);
    if (QFontDatabase::hasFamily(family))
        return family;
    // A name ending in " CE" that is not installed is tried without that suffix.
    if (family.endsWith(" CE") && QFontDatabase::hasFamily(family.chopped(3)))
        return family.chopped(3);
    return "Liberation Sans";
}

} // namespace

QString ToQString(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }

QString ResolveFontFamily(const std::string& name)
{
    static QHash<QByteArray, QString> resolved;
    const QByteArray key = QByteArray::fromStdString(name);
    if (const auto found = resolved.constFind(key); found != resolved.constEnd())
        return *found;
    QString family = FindFamily(name);
    resolved.insert(key, family);
    return family;
}

QFont MakeQFont(const TFont& font)
{
    const QString family = ResolveFontFamily(font.Name);
    QFont q(family);
    // A height of 20 with a ratio of 1.15 gives 17.39, so pixel size 17; the size is never below
    // 1.
    q.setPixelSize(std::max(1, int(std::lround(font.Height / CellPerPixel(family)))));
    q.setBold(font.Bold);
    // Kerning is off, so a line's width does not depend on its letter pairs.
    q.setKerning(false);
    return q;
}

TTextMetrics TQtTextMeasurer::Metrics(const TFont& font) const { return text_.Face(font).Cell; }

// The mutable cache lets these const methods fill it on first use.
int TQtTextMeasurer::TextWidth(const TFont& font, const std::string& text) const
{
    return text_.Line(text_.Face(font), text).Width;
}

} // namespace rindo
