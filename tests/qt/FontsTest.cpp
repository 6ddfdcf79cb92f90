/*
 * Checks how Windows face names map to installed families and how tall measured text is. The
 * mapping is tested both through ResolveFontFamily and through the family Qt actually picks for
 * the QFont that MakeQFont builds. The measurer is checked for line height, ascent and width.
 */
#include "qt/QtFonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace rindo {
namespace {

TEST(QtFonts, WindowsFacesFallBackToMetricCompatibleFonts)
{
    // The last pair shows that a name that is already an installed family maps to itself.
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman CE", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
        {"Arial CE", "Liberation Sans"},            {"Courier New", "Liberation Mono"},
        {"System", "Liberation Sans"},              {"Liberation Mono", "Liberation Mono"},
    };
    for (const auto& [name, family] : cases) {
        EXPECT_EQ(ResolveFontFamily(name).toStdString(), family) << name;
        EXPECT_EQ(QFontInfo(MakeQFont({name, 20, clBlack, false, 0})).family().toStdString(), family) << name;
    }
}

TEST(QtFonts, HeightIsTheCharacterCell)
{
    const TQtTextMeasurer measurer;
    for (const int height : {8, 20, 27, 85, 200}) {
        const TTextMetrics metrics = measurer.Metrics({"Times New Roman CE", height, clBlack, false, 0});
        // The tolerance grows with the size: 1 + height / 50 allows 1 pixel at height 8 and 5
        // pixels at height 200.
        EXPECT_NEAR(metrics.Height, height, 1 + height / 50) << height;
        EXPECT_GT(metrics.Ascent, metrics.Height / 2);
        EXPECT_LT(metrics.Ascent, metrics.Height);
    }
    const TFont font{"Arial", 20, clBlack, false, 0};
    // A wide letter must measure wider than a narrow one, so the width is not a fixed amount per
    // character.
    EXPECT_GT(measurer.TextWidth(font, "WWWW"), measurer.TextWidth(font, "iiii"));
    EXPECT_EQ(measurer.TextWidth(font, ""), 0);
}

} // namespace
} // namespace rindo
