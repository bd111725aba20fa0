// Every surface sample: its keyboard-reachable controls carry accessible names, it paints at the
// pixel ratios of 150 % and 200 % screens, and it mirrors right-to-left.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"
#include "ui/widgets/surfaces/card_showcase.h"
#include "ui/widgets/surfaces/checkbox_list_tile_showcase.h"
#include "ui/widgets/surfaces/chip_showcase.h"
#include "ui/widgets/surfaces/circle_avatar_showcase.h"
#include "ui/widgets/surfaces/expansion_panel_list_showcase.h"
#include "ui/widgets/surfaces/expansion_tile_showcase.h"
#include "ui/widgets/surfaces/icon_showcase.h"
#include "ui/widgets/surfaces/list_tile_showcase.h"
#include "ui/widgets/surfaces/material_banner_snack_bar_showcase.h"
#include "ui/widgets/surfaces/material_chip.h"
#include "ui/widgets/surfaces/material_list_tile.h"
#include "ui/widgets/surfaces/material_showcase.h"
#include "ui/widgets/surfaces/primary_text_theme_showcase.h"
#include "ui/widgets/surfaces/radio_list_tile_showcase.h"
#include "ui/widgets/surfaces/switch_list_tile_showcase.h"
#include "ui/widgets/surfaces/text_theme_showcase.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPainter>

namespace {

// Runs three checks on every surface showcase, each test building its own sample through the
// table's factory and showing it off screen at width 700. One check walks the visible children
// that take Tab focus and requires each to have a non-blank accessible name. Another renders into
// images of ratio 1, 1.5 and 2 and uses inkShare and pixelDifference to require real content drawn
// at device resolution rather than an upscaled copy. The third compares the horizontal centre of
// the content, found by inkCentre, in a left-to-right and a right-to-left instance. A last test
// checks the text theme sample's line labels and colours.
struct Sample
{
    const char *name;
    // Called once per test, or twice in the mirroring test; the test owns what it returns.
    std::function<QWidget *()> make;
    // Paints only icon glyphs. Glyphs are cached at the ratio of the painter's device, which
    // under QWidget::render is the widget (ratio 1 off screen), not the image: on a screen of
    // ratio 2 the widget itself has that ratio.
    bool glyphsOnly = false;
};

// One instantiation per showcase type, so each table row can hold a plain function pointer.
template<typename T> QWidget *create()
{
    return new T();
}

// Builds the table row for showcase T from its test name and glyph flag.
template<typename T> Sample sample(const char *name, bool glyphsOnly = false)
{
    return {name, &create<T>, glyphsOnly};
}

// The names double as the parameterised test names given by INSTANTIATE_TEST_SUITE_P below.
const Sample kSamples[] = {
    sample<BottomSheetShowcase>("BottomSheetShowcase"),
    sample<BottomSheetModalShowcase>("BottomSheetModalShowcase"),
    sample<MaterialBannerSnackBarShowcase>("MaterialBannerSnackBarShowcase"),
    sample<CardShowcase>("CardShowcase"),
    sample<MaterialShowcase>("MaterialShowcase"),
    sample<ChipShowcase>("ChipShowcase"),
    sample<CircleAvatarShowcase>("CircleAvatarShowcase"),
    sample<IconShowcase>("IconShowcase", true),
    sample<ListTileShowcase>("ListTileShowcase"),
    sample<SwitchListTileShowcase>("SwitchListTileShowcase"),
    sample<CheckboxListTileShowcase>("CheckboxListTileShowcase"),
    sample<RadioListTileShowcase>("RadioListTileShowcase"),
    sample<ExpansionTileShowcase>("ExpansionTileShowcase"),
    sample<ExpansionPanelListShowcase>("ExpansionPanelListShowcase"),
    sample<TextThemeShowcase>("TextThemeShowcase"),
    sample<PrimaryTextThemeShowcase>("PrimaryTextThemeShowcase"),
};

// Parameterised over kSamples; each test reads its row through GetParam().
class SurfaceSamples : public MaterialStyleTest, public ::testing::WithParamInterface<Sample>
{
};

// Share of pixels whose colour is not the most common one.
double inkShare(const QImage &image)
{
    // Counts each colour and treats the commonest as background. For example, a 100 by 100 image
    // with 9990 background pixels gives 0.001, and a single-colour image gives 0.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int c : counts)
        most = std::max(most, c);
    return 1.0 - double(most) / (double(image.width()) * image.height());
}

// The horizontal centre of the pixels that differ from the most common colour.
qreal inkCentre(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    // The colour with the highest count is taken as the background; on a tie, the one met first in
    // hash order wins.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double sum = 0;
    double n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                // x + 0.5 is the middle of the pixel column, so a single differing pixel at x 0
                // gives 0.5.
                sum += x + 0.5;
                n += 1;
            }
    // An image with no ink reports the middle of its width.
    return n > 0 ? sum / n : image.width() / 2.0;
}

QImage renderAt(QWidget *w, qreal dpr)
{
    // The image is sized in device pixels, so 700 wide at ratio 1.5 gives 1050. Its device pixel
    // ratio lets the painter work in the widget's logical coordinates.
    QImage image(w->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // The white fill makes transparent parts of the widget count as background.
    image.fill(Qt::white);
    QPainter painter(&image);
    w->render(&painter);
    painter.end();
    return image;
}

} // namespace

TEST_P(SurfaceSamples, KeyboardReachableControlsAreNamed)
{
    std::unique_ptr<QWidget> w(GetParam().make());
    showOffscreen(w.get(), 700);
    for (QWidget *child : w->findChildren<QWidget *>()) {
        // Skips hidden children and those without Tab focus, since the keyboard cannot reach them.
        if (!child->isVisibleTo(w.get()) || !(child->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
            << child->metaObject()->className();
    }
}

TEST_P(SurfaceSamples, PaintsCrispAtHighPixelRatios)
{
    std::unique_ptr<QWidget> w(GetParam().make());
    showOffscreen(w.get(), 700);
    const QImage one = renderAt(w.get(), 1.0);
    // Requires at least one pixel in a thousand to differ from the background, so an empty render
    // fails.
    EXPECT_GT(inkShare(one), 0.001);
    for (const qreal dpr : {1.5, 2.0}) {
        const QImage image = renderAt(w.get(), dpr);
        // The width is the widget's width times the ratio, rounded.
        EXPECT_EQ(image.width(), qRound(w->width() * dpr));
        // Drawn at the device resolution: finer than the 1x render scaled up would be.
        EXPECT_GT(inkShare(image), 0.001) << dpr;
        if (GetParam().glyphsOnly)
            continue;
        // The 1x render stretched to the same size must differ from the direct render; identical
        // images would mean the sample was drawn at 1x and scaled up.
        const QImage scaled = one.scaled(image.size());
        EXPECT_GT(pixelDifference(image, scaled), 0.0) << dpr;
    }
}

TEST_P(SurfaceSamples, MirrorsRightToLeft)
{
    std::unique_ptr<QWidget> ltr(GetParam().make());
    std::unique_ptr<QWidget> rtl(GetParam().make());
    // Only the layout direction differs between the two instances.
    rtl->setLayoutDirection(Qt::RightToLeft);
    showOffscreen(ltr.get(), 700);
    showOffscreen(rtl.get(), 700);
    // Where the content lies across the width: mirrored, it lies as far from the other edge.
    const qreal a = inkCentre(render(ltr.get()));
    const qreal b = inkCentre(render(rtl.get()));
    // Mirroring puts b at the width minus a, within 3 % of the width. For width 700 and a of 200,
    // b must lie within 21 of 500.
    EXPECT_NEAR(b, ltr->width() - a, ltr->width() * 0.03) << a << " " << b;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceSamples, ::testing::ValuesIn(kSamples),
                         [](const auto &info) { return std::string(info.param.name); });

class TextThemeSamples : public MaterialStyleTest
{
};

TEST_F(TextThemeSamples, NameEveryStyleWithItsSize)
{
    install();
    TextThemeShowcase text;
    const QList<ThemedLabel *> lines = text.lines();
    // Sixteen lines: the text styles in order, from Display Large at index 0 to Label Small at
    // index 14, then the font line.
    ASSERT_EQ(lines.size(), 16);
    const quillary::TextTheme &t = Theme::current().textTheme;
    // The size is formatted with one decimal, so a size of 57 would read "Display Large (57.0)".
    EXPECT_EQ(lines.at(0)->text(),
              QStringLiteral("Display Large (%1)").arg(t.displayLarge().fontSize, 0, 'f', 1));
    EXPECT_TRUE(lines.at(14)->text().startsWith(QStringLiteral("Label Small (")));
    EXPECT_TRUE(lines.at(15)->text().startsWith(QStringLiteral("Font: ")));
    // The primary text theme takes its own colours.
    PrimaryTextThemeShowcase primary;
    // The first primary line's text colour must equal the primary text theme's Display Large
    // colour.
    EXPECT_EQ(primary.lines().at(0)->palette().color(QPalette::WindowText),
              Theme::current().primaryTextTheme.displayLarge().color.toQColor());
}
