/*
 * Checks the toast colour helpers. toastKind gives each toast type a fixed opaque colour and
 * glyph. toastColors turns a type, style, palette and blur flag into background, text, icon and
 * border colours. toastContrast gives the contrast ratio between two colours. Two hand-built
 * palettes, light and dark, set only Window, Base and Text, and the flat styles are checked
 * against both.
 */
#include "ui/widgets/toast/toast_colors.h"
#include "ui/widgets/toast/toast_kind.h"

#include <QPalette>
#include <gtest/gtest.h>

namespace {

QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xF3, 0xF1, 0xF6));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x1C, 0x1B, 0x1F));
    return p;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x14, 0x13, 0x18));
    p.setColor(QPalette::Base, QColor(0x24, 0x23, 0x29));
    p.setColor(QPalette::Text, QColor(0xE6, 0xE1, 0xE6));
    return p;
}

// The four toast types every per-type loop walks.
constexpr ToastType allTypes[]
    = {ToastType::success, ToastType::error, ToastType::warning, ToastType::info};

} // namespace

TEST(ToastKind, EachKindHasItsColourAndGlyph)
{
    struct Case
    {
        ToastType type;
        QRgb color;
        ToastGlyph glyph;
    };
    // Colours are ARGB with alpha 0xFF, so every kind colour is fully opaque.
    const Case cases[] = {
        {ToastType::success, 0xFF32BC32, ToastGlyph::check},
        {ToastType::error, 0xFFFF3A30, ToastGlyph::cross},
        {ToastType::warning, 0xFFFFB600, ToastGlyph::exclamation},
        {ToastType::info, 0xFF47AFFF, ToastGlyph::info},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toastKind(c.type).color, c.color) << toastKind(c.type).name;
        EXPECT_EQ(toastKind(c.type).glyph, c.glyph) << toastKind(c.type).name;
    }
}

TEST(ToastColors, FilledStyleUsesTheKindColourWithWhiteContent)
{
    for (ToastType type : allTypes) {
        // The final false means no blur, so the colours are solid.
        const ToastColors c = toastColors(type, ToastStyle::fillColored, lightPalette(), false);
        EXPECT_EQ(c.background.rgba(), toastKind(type).color);
        EXPECT_EQ(c.text, QColor(Qt::white));
        EXPECT_EQ(c.iconGlyph.rgba(), toastKind(type).color);
    }
}

TEST(ToastColors, FlatStyleFollowsThePalette)
{
    for (const QPalette &palette : {lightPalette(), darkPalette()}) {
        for (ToastType type : allTypes) {
            // In the flat style only the icon disc carries the kind colour. The card takes Base
            // and Text from the palette, and the border must not be fully transparent.
            const ToastColors c = toastColors(type, ToastStyle::flat, palette, false);
            EXPECT_EQ(c.background, palette.color(QPalette::Base));
            EXPECT_EQ(c.text, palette.color(QPalette::Text));
            EXPECT_EQ(c.iconDisc.rgba(), toastKind(type).color);
            EXPECT_GT(c.border.alpha(), 0);
        }
    }
}

TEST(ToastColors, FlatColouredTintsWithTheKindAndKeepsTextLegible)
{
    for (const QPalette &palette : {lightPalette(), darkPalette()}) {
        const QColor surface = palette.color(QPalette::Base);
        for (ToastType type : allTypes) {
            const QColor kind = QColor::fromRgba(toastKind(type).color);
            const ToastColors c = toastColors(type, ToastStyle::flatColored, palette, false);
            EXPECT_NE(c.background, surface);
            // The tint leans toward the kind's colour: closer to it than the bare surface is.
            const auto distance = [](const QColor &a, const QColor &b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                    + std::abs(a.blue() - b.blue());
            };
            EXPECT_LT(distance(c.background, kind), distance(surface, kind));
            // The text must reach a contrast ratio of at least 4.5 against the tinted background
            // in both palettes.
            EXPECT_GE(toastContrast(c.text, c.background), 4.5) << toastKind(type).name;
            EXPECT_NE(c.text, palette.color(QPalette::Text)) << "text should carry the kind's hue";
            // Only RGB is compared, so the border may use a different alpha from the kind colour.
            EXPECT_EQ(c.border.rgb(), kind.rgb());
        }
    }
}

TEST(ToastColors, BlurMakesTheCardSeeThroughInEveryStyle)
{
    for (ToastStyle style : {ToastStyle::fillColored, ToastStyle::flat, ToastStyle::flatColored}) {
        const ToastColors solid = toastColors(ToastType::info, style, lightPalette(), false);
        // With blur, only the background's alpha drops, into the range 97 to 254. Its RGB stays
        // the same as the solid card's.
        const ToastColors glass = toastColors(ToastType::info, style, lightPalette(), true);
        EXPECT_EQ(solid.background.alpha(), 255);
        EXPECT_LT(glass.background.alpha(), 255);
        EXPECT_GT(glass.background.alpha(), 96) << "the title must stay readable";
        EXPECT_EQ(glass.background.rgb(), solid.background.rgb());
    }
}

TEST(ToastColors, ContrastRatioMatchesKnownValues)
{
    // The values follow the luminance contrast ratio (L1 + 0.05) / (L2 + 0.05). White (1.0) on
    // black (0.0) gives 1.05 / 0.05 = 21. A colour on itself gives 1. Grey 0x77 (about 0.184) on
    // white gives about 4.48, just under 4.5.
    EXPECT_NEAR(toastContrast(Qt::black, Qt::white), 21.0, 1e-6);
    EXPECT_NEAR(toastContrast(Qt::white, Qt::white), 1.0, 1e-6);
    EXPECT_NEAR(toastContrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}
