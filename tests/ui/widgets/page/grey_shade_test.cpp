// Grey shades on either theme: the shade itself on a light theme, the mirrored shade on a dark
// one, the nearest shade for a number between two; and the drop-zone picture, whose texts use
// them, readable on the card in both modes.

#include "tests/ui/style/material_test_support.h"
#include "theme/data/theme_data.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/dropzone_widget.h"
#include "ui/widgets/page/grey_shade.h"
#include "ui/widgets/page/header_card.h"

#include <QLabel>

namespace {

class GreyShadeTest : public MaterialStyleTest
{
};

TEST_F(GreyShadeTest, DarkThemesTakeTheMirroredShade)
{
    struct Case
    {
        int shade;
        QRgb light;
        QRgb dark;
    };
    const Case cases[] = {
        {800, 0xFF424242, 0xFFEEEEEE}, {700, 0xFF616161, 0xFFE0E0E0}, {600, 0xFF757575, 0xFFBDBDBD},
        {300, 0xFFE0E0E0, 0xFF616161}, {100, 0xFFF5F5F5, 0xFF212121}, {640, 0xFF757575, 0xFFBDBDBD},
    };
    for (bool dark : {false, true}) {
        install(dark);
        for (const Case &c : cases)
            EXPECT_EQ(GreyShade::onTheme(c.shade, Theme::current()).rgba(), dark ? c.dark : c.light)
                << c.shade << dark;
    }
}

TEST_F(GreyShadeTest, DropZoneTextsStandOutFromTheCardInBothModes)
{
    for (bool dark : {false, true}) {
        install(dark);
        DropzoneWidget zone;
        showOffscreen(&zone, 600);
        const QColor card = HeaderCard().cardColor(Theme::current());
        const QList<QLabel *> lines = zone.findChildren<QLabel *>();
        ASSERT_EQ(lines.size(), 2);
        for (QLabel *line : lines) {
            const QColor text = line->palette().color(QPalette::WindowText);
            EXPECT_GT(std::abs(text.lightnessF() - card.lightnessF()), 0.3)
                << qPrintable(line->text()) << dark;
        }
    }
}

} // namespace
