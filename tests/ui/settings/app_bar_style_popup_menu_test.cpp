// The app bar style chooser: its labels and swatches by theme mode, Material version, blend and
// the scheme's own app bar colour, and its pop-up entries.

#include "tests/ui/style/material_test_support.h"
#include "theme/data/app_color.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/settings/screen/app_bar_style_popup_menu.h"
#include "ui/settings/screen/dark_app_bar_style_popup_menu.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"

#include <QFontInfo>

using namespace quillary;

namespace {

using Style = std::optional<FlexAppBarStyle>;
using Swatch = QColor (*)(const ThemeData &theme, const ThemeController &c, bool dark);

// The swatch functions give the colour a case expects. They share one signature so the table can
// hold any of them as a Swatch pointer, and each reads only what it needs.
QColor white(const ThemeData &, const ThemeController &, bool)
{
    return Qt::white;
}
QColor dark121212(const ThemeData &, const ThemeController &, bool)
{
    return QColor::fromRgba(0xFF121212);
}
QColor surface(const ThemeData &t, const ThemeController &, bool)
{
    return t.colorScheme.surface();
}
QColor primary(const ThemeData &t, const ThemeController &, bool)
{
    return t.colorScheme.primary();
}
QColor containerLow(const ThemeData &t, const ThemeController &, bool)
{
    return t.colorScheme.surfaceContainerLow();
}
QColor scaffold(const ThemeData &t, const ThemeController &, bool)
{
    return t.scaffoldBackgroundColor;
}
QColor tertiaryContainer(const ThemeData &t, const ThemeController &, bool)
{
    return t.colorScheme.tertiaryContainer();
}
// The app bar colour the selected scheme defines for the mode.
QColor schemeAppBar(const ThemeData &, const ThemeController &c, bool dark)
{
    // Looks up the scheme the controller has selected, so the result follows setSchemeIndex. The
    // cases that use this function select index 0, which the table marks as defining its own app
    // bar colours.
    const FlexSchemeData scheme = AppColor::scheme(c);
    const auto own = dark ? scheme.dark.appBarColor : scheme.light.appBarColor;
    // A scheme without its own colour for the mode yields an invalid QColor. The test's validity
    // assertion then reports a failure instead of comparing against it.
    return own ? QColor::fromRgba(*own) : QColor();
}

// One row of the parameter table: the stored style, plus the mode, engine, blend level and scheme
// it is shown under, with the label and swatch the chooser must show.
struct StyleCase
{
    const char *name;
    // An empty optional stands for the default style, which is entry 0 of the pop-up.
    Style style;
    bool dark;
    bool material3;
    int blendLevel;
    int schemeIndex; // 0 defines its own app bar colours, 1 does not
    const char *label;
    Swatch swatch;
};

// Lets the test framework print a case by its name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << c.name;
}

class AppBarStyleChooser : public MaterialStyleTest, public ::testing::WithParamInterface<StyleCase>
{
protected:
    // The pair is built on the binder, so the pair is destroyed first, and both go before the base
    // tear-down.
    void TearDown() override
    {
        pair.reset();
        binder.reset();
        MaterialStyleTest::TearDown();
    }

    // The chooser of the mode in effect, bound to the fixture's controller as the settings
    // screen and the quick settings sheet bind it.
    AppBarStylePopupMenu *chooser(bool dark)
    {
        // install is called with the mode before the pair is built. The test writes the controller
        // before calling this, so the chooser reads the case's settings when it is made.
        install(dark);
        binder = std::make_unique<SettingBinder>(settings.controller());
        pair = std::make_unique<DarkAppBarStylePopupMenu>(*binder);
        showOffscreen(pair.get(), 600);
        return pair->styleMenu();
    }

    std::unique_ptr<SettingBinder> binder;
    std::unique_ptr<DarkAppBarStylePopupMenu> pair;
};

TEST_P(AppBarStyleChooser, ShowsTheLabelAndSwatchOfTheStyleForModeAndEngine)
{
    const StyleCase &c = GetParam();
    ThemeController &controller = settings.controller();
    // Settings are written only to the case's mode, so the other mode's style and blend stay as
    // the fixture left them.
    controller.setSchemeIndex(c.schemeIndex);
    controller.setUseMaterial3(c.material3);
    if (c.dark) {
        controller.setBlendLevelDark(c.blendLevel);
        controller.setAppBarStyleDark(c.style);
    } else {
        controller.setBlendLevelLight(c.blendLevel);
        controller.setAppBarStyleLight(c.style);
    }
    AppBarStylePopupMenu *menu = chooser(c.dark);
    // Read only after chooser() has called install for the case's mode.
    const ThemeData &theme = Theme::current();
    const QColor expected = c.swatch(theme, controller, c.dark);
    ASSERT_TRUE(expected.isValid());

    EXPECT_EQ(menu->titleText(),
              c.dark ? QStringLiteral("Dark AppBarStyle") : QStringLiteral("Light AppBarStyle"));
    EXPECT_EQ(menu->subtitleText(), QString::fromUtf8(c.label));
    EXPECT_EQ(menu->swatch()->backgroundColor(), expected);
    EXPECT_EQ(menu->swatch()->isDefault(), !c.style);
    const QColor outline = theme.colorScheme.outline();
    EXPECT_EQ(menu->swatch()->borderColor(), c.style ? outline : PaintUtil::withAlpha(outline, 0.5))
        << "the default shows a half-opacity outline";

    // The pop-up's entry for the same style shows the same label and swatch.
    ChoicePopup *popup = menu->openMenu();
    ASSERT_NE(popup, nullptr);
    // Entry 0 is the default, and each style follows at its enum position plus one. The surface
    // style is entry 3 in the entries test below, so its enum position is 2.
    const int index = c.style ? enumPosition(*c.style) + 1 : 0;
    EXPECT_EQ(popup->currentIndex(), index);
    QWidget *entry = popup->entry(index);
    auto *box = entry->findChild<ColorSchemeBox *>();
    auto *text = entry->findChild<ThemedLabel *>();
    ASSERT_TRUE(box && text);
    EXPECT_EQ(box->backgroundColor(), expected);
    EXPECT_EQ(text->text(), QString::fromUtf8(c.label));
    // Closed here, since the fixture's tear-down only resets the binder and the pair.
    popup->close();
}

// clang-format off
const StyleCase kStyleCases[] = {
    {"DefaultM3LightBlended", {}, false, true, 10, 40,
     "Default (surface)\nwith blend (M3 spec)", surface},
    {"DefaultM3DarkUnblended", {}, true, true, 0, 40, "Default (surface)\n(M3 spec)", surface},
    {"DefaultM2Light", {}, false, false, 10, 40, "Default primary\n(M2 spec)", white},
    {"DefaultM2Dark", {}, true, false, 10, 40, "Default #121212\n(M2 spec)", dark121212},
    {"PrimaryM3Dark", FlexAppBarStyle::primary, true, true, 10, 40,
     "Primary\n(M2 light default)", primary},
    {"MaterialM3Light", FlexAppBarStyle::material, false, true, 10, 40,
     "Material white\n(M2 light spec)", white},
    {"MaterialM2Dark", FlexAppBarStyle::material, true, false, 10, 40,
     "Material #121212\n(M2 dark spec)", dark121212},
    {"SurfaceBlended", FlexAppBarStyle::surface, false, true, 20, 40,
     "Surface\nwith blend (M3 spec)", surface},
    {"SurfaceUnblendedDarkM2", FlexAppBarStyle::surface, true, false, 0, 40, "Surface", surface},
    {"ContainerLowBlendedDark", FlexAppBarStyle::background, true, true, 10, 40,
     "SurfaceContainerLow\nwith blend", containerLow},
    {"ContainerLowUnblended", FlexAppBarStyle::background, false, true, 0, 40,
     "SurfaceContainerLow", containerLow},
    {"ScaffoldUnblended", FlexAppBarStyle::scaffoldBackground, false, true, 0, 40,
     "ScaffoldBackground", scaffold},
    {"ScaffoldBlendedDark", FlexAppBarStyle::scaffoldBackground, true, true, 30, 40,
     "ScaffoldBackground\nwith blend", scaffold},
    {"CustomSchemeColorLight", FlexAppBarStyle::custom, false, true, 10, 0, "Custom", schemeAppBar},
    {"CustomSchemeColorDark", FlexAppBarStyle::custom, true, true, 10, 0, "Custom", schemeAppBar},
    {"CustomWithoutSchemeColor", FlexAppBarStyle::custom, false, true, 10, 1, "Custom",
     tertiaryContainer},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, AppBarStyleChooser, ::testing::ValuesIn(kStyleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Opens the light chooser with the surface style stored and checks every entry's swatch and label
// font. It then checks that choosing entry 0 clears the stored style.
TEST_F(AppBarStyleChooser, EntriesUseTheDividerColourAndTheMediumLabelStyle)
{
    settings.controller().setAppBarStyleLight(FlexAppBarStyle::surface);
    AppBarStylePopupMenu *menu = chooser(false);
    ChoicePopup *popup = menu->openMenu();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->count(), 7);
    const ThemeData &theme = Theme::current();
    for (int i = 0; i < popup->count(); ++i) {
        auto *box = popup->entry(i)->findChild<ColorSchemeBox *>();
        auto *text = popup->entry(i)->findChild<ThemedLabel *>();
        ASSERT_TRUE(box && text);
        // Entry 3 is the surface style set above, the only entry drawn as selected.
        const bool current = i == 3;
        EXPECT_EQ(box->isSelected(), current) << i;
        EXPECT_EQ(box->borderColor(),
                  current ? theme.colorScheme.onSurface().toQColor()
                          : theme.dividerColor.toQColor())
            << i;
        EXPECT_EQ(box->isDefault(), i == 0) << i;
        // Pixel sizes are compared through QFontInfo, which resolves each font to the size it
        // actually gets.
        EXPECT_EQ(QFontInfo(text->font()).pixelSize(),
                  QFontInfo(PaintUtil::font(TextStyleRole::labelMedium)).pixelSize())
            << i;
    }
    popup->choose(0);
    // Choosing the default entry stores no style at all rather than any FlexAppBarStyle value.
    EXPECT_EQ(settings.controller().appBarStyleLight(), std::nullopt);
}

TEST_F(AppBarStyleChooser, DisabledRowShowsTheDefault)
{
    settings.controller().setAppBarStyleLight(FlexAppBarStyle::primary);
    // With FlexColorScheme use switched off, the row is disabled. It then shows the default label
    // and swatch even though primary is still stored.
    settings.controller().setUseFlexColorScheme(false);
    AppBarStylePopupMenu *menu = chooser(false);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(menu->subtitleText(), QStringLiteral("Default (surface)\nwith blend (M3 spec)"));
    EXPECT_TRUE(menu->swatch()->isDefault());
    // A disabled chooser opens no popup and returns null.
    EXPECT_EQ(menu->openMenu(), nullptr);
}

} // namespace
