// Every setting of the bottom sheet, snack bar, card, chip, list tile, divider and typography
// groups changes what its sample paints; settings that cannot show there are listed with the
// reason, and the test holds them to it.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"
#include "ui/widgets/surfaces/card_showcase.h"
#include "ui/widgets/surfaces/chip_showcase.h"
#include "ui/widgets/surfaces/list_tile_showcase.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/surfaces/switch_list_tile_showcase.h"
#include "ui/widgets/surfaces/text_theme_showcase.h"

#include <QVBoxLayout>

namespace {

// Checks each theme setting of the surface groups by painting a sample before and after the
// setting is applied and comparing pixels. Group picks which showcase makeSample builds.
// EffectCase names a case, its group, the settings it changes, the settings used for both paints
// and whether the dark theme is used. The fixture's paint() installs the theme, then builds and
// renders the sample, adding a snack bar for that group. paintBeforeAndAfter, inherited from
// SettingsEffectFixture, returns the two images: kChanges cases must change at least one pixel,
// and kNoEffect cases none.
enum class Group { sheet, modalSheet, snackBar, card, chips, listTiles, text };

using Settings = SettingList;

struct EffectCase
{
    const char *name;
    Group group;
    Settings settings; // what the case changes
    Settings context = {}; // set before both paints
    // When true, the dark theme is installed for both paints.
    bool dark = false;
};

// Prints a case by its name, so failure output shows which setting failed.
std::ostream &operator<<(std::ostream &os, const EffectCase &c)
{
    return os << c.name;
}

// Context that turns off useFlexColorScheme, used by the kNoEffect cases that check the plain
// path.
const Settings kPlain {{"useFlexColorScheme", "false"}};

// Wraps the group's showcase in a plain widget with a vertical layout; the caller owns the result.
QWidget *makeSample(Group group)
{
    auto *w = new QWidget();
    auto *layout = new QVBoxLayout(w);
    switch (group) {
    case Group::sheet:
        layout->addWidget(new BottomSheetShowcase(w));
        break;
    case Group::modalSheet:
        layout->addWidget(new BottomSheetModalShowcase(w));
        break;
    case Group::snackBar:
        // The snack bar group has no showcase: an empty widget at least 160 tall, over which
        // paint() shows a snack bar.
        w->setMinimumHeight(160);
        break;
    case Group::card:
        layout->addWidget(new CardShowcase(w));
        break;
    case Group::chips:
        layout->addWidget(new ChipShowcase(w));
        break;
    case Group::listTiles:
        // Two showcases, so switch tiles are covered alongside plain list tiles.
        layout->addWidget(new ListTileShowcase(w));
        layout->addWidget(new SwitchListTileShowcase(w));
        break;
    case Group::text:
        layout->addWidget(new TextThemeShowcase(w));
        break;
    }
    return w;
}

class SurfacesSettingsEffect : public SettingsEffectFixture<EffectCase>
{
protected:
    QImage paint(const EffectCase &c) override
    {
        // The theme is installed before the sample is built, so the sample is built under it.
        install(c.dark);
        std::unique_ptr<QWidget> sample(makeSample(c.group));
        showOffscreen(sample.get(), 560);
        if (c.group == Group::snackBar) {
            // Shown on the sample itself and given 400 through settle to appear before the render.
            SnackBar::showOn(sample.get(), QStringLiteral("A floating SnackBar"),
                             QStringLiteral("Undo"));
            settle(400);
        }
        // The sample is destroyed on return, so each paint starts from a fresh widget.
        return render(sample.get());
    }
};

// clang-format off
const EffectCase kChanges[] = {
    // Bottom sheets
    {"bottomSheetSchemeColor", Group::sheet, {{"bottomSheetSchemeColor", "tertiaryContainer"}}},
    {"bottomSheetElevation", Group::sheet, {{"bottomSheetElevation", "12"}}},
    {"bottomSheetBorderRadius", Group::sheet, {{"bottomSheetBorderRadius", "4"}}},
    {"bottomSheetModalSchemeColor", Group::modalSheet, {{"bottomSheetModalSchemeColor", "tertiaryContainer"}}},
    {"bottomSheetModalElevation", Group::modalSheet, {{"bottomSheetModalElevation", "12"}}},
    {"bottomSheetBorderRadiusModal", Group::modalSheet, {{"bottomSheetBorderRadius", "4"}}},
    {"bottomSheetSchemeColorDark", Group::sheet, {{"bottomSheetSchemeColor", "tertiaryContainer"}}, {}, true},
    // Snack bar
    {"snackBarSchemeColor", Group::snackBar, {{"snackBarSchemeColor", "tertiary"}}},
    {"snackBarActionSchemeColor", Group::snackBar, {{"snackBarBackgroundSchemeColor", "error"}}},
    {"snackBarElevation", Group::snackBar, {{"snackBarElevation", "16"}}},
    {"snackBarBorderRadius", Group::snackBar, {{"snackBarBorderRadius", "20"}}},
    // Cards
    {"cardBorderRadius", Group::card, {{"cardBorderRadius", "30"}}},
    {"cardDefaultRadius", Group::card, {{"defaultRadius", "2"}}},
    // Chips
    {"chipSchemeColor", Group::chips, {{"chipSchemeColor", "tertiary"}}},
    {"chipSelectedSchemeColor", Group::chips, {{"chipSelectedSchemeColor", "tertiary"}}},
    {"chipSecondarySelectedSchemeColor", Group::chips, {{"chipSecondarySelectedSchemeColor", "error"}}},
    {"chipDeleteIconSchemeColor", Group::chips, {{"chipDeleteIconSchemeColor", "error"}}},
    {"chipBlendColors", Group::chips, {{"chipBlendColors", "false"}}, {{"chipSchemeColor", "tertiary"}}},
    {"chipBorderRadius", Group::chips, {{"chipBorderRadius", "2"}}},
    {"chipFontSize", Group::chips, {{"chipFontSize", "18"}}},
    {"chipIconSize", Group::chips, {{"chipIconSize", "24"}}},
    {"chipPaddingStart", Group::chips, {{"chipPaddingStart", "20"}}},
    {"chipPaddingEnd", Group::chips, {{"chipPaddingEnd", "20"}}},
    {"chipPaddingTop", Group::chips, {{"chipPaddingTop", "16"}}},
    {"chipPaddingBottom", Group::chips, {{"chipPaddingBottom", "16"}}},
    // List tiles and dividers
    {"listTileSelectedSchemeColor", Group::listTiles, {{"listTileSelectedSchemeColor", "error"}}},
    {"listTileIconSchemeColor", Group::listTiles, {{"listTileIconSchemeColor", "error"}}},
    {"listTileTextSchemeColor", Group::listTiles, {{"listTileTextSchemeColor", "error"}}},
    {"listTileTileSchemeColor", Group::listTiles, {{"listTileTileSchemeColor", "tertiaryContainer"}}},
    {"listTileSelectedTileSchemeColor", Group::listTiles, {{"listTileSelectedTileSchemeColor", "tertiaryContainer"}}},
    {"listTilePaddingStart", Group::listTiles, {{"listTilePaddingStart", "40"}}},
    {"listTilePaddingEnd", Group::listTiles, {{"listTilePaddingEnd", "60"}}},
    {"listTilePaddingTop", Group::listTiles, {{"listTilePaddingTop", "20"}}},
    {"listTilePaddingBottom", Group::listTiles, {{"listTilePaddingBottom", "20"}}},
    {"listTileHorizontalTitleGap", Group::listTiles, {{"listTileHorizontalTitleGap", "40"}}},
    {"listTileMinVerticalPadding", Group::listTiles, {{"listTileMinVerticalPadding", "30"}}},
    {"listTileStyle", Group::listTiles, {{"listTileStyle", "drawer"}}},
    {"listTileTitleAlignment", Group::listTiles, {{"listTileTitleAlignment", "top"}}},
    {"useM2StyleDividerInM3", Group::listTiles, {{"useM2StyleDividerInM3", "false"}}},
    // Typography
    {"useMaterial3Typography", Group::text, {{"useMaterial3Typography", "false"}}},
    {"useAppFont", Group::text, {{"useAppFont", "false"}}},
};

// Settings whose change must leave the sample's pixels identical, each with the reason stated
// above its row.
const EffectCase kNoEffect[] = {
    // The samples' content keeps clear of the rounded corners, so clipping cuts nothing there
    // (the clip itself is checked by the sheet tests).
    {"bottomSheetClipBehavior", Group::sheet, {{"bottomSheetClipBehavior", "antiAlias"}}},
    // No theme builder reads the control affinity: control tiles keep their control at the end.
    {"listTileControlAffinity", Group::listTiles, {{"listTileControlAffinity", "leading"}}},
    // The in-place (non-modal) sheet does not take the modal colour, and the modal one not the
    // plain colour.
    {"bottomSheetModalSchemeColorOnSheet", Group::sheet, {{"bottomSheetModalSchemeColor", "tertiaryContainer"}}},
    {"bottomSheetSchemeColorOnModal", Group::modalSheet, {{"bottomSheetSchemeColor", "tertiaryContainer"}}},
    // The plain path builds no component themes.
    {"chipSchemeColorPlain", Group::chips, {{"chipSchemeColor", "tertiary"}}, kPlain},
    {"snackBarSchemeColorPlain", Group::snackBar, {{"snackBarSchemeColor", "tertiary"}}, kPlain},
    {"listTileTileSchemeColorPlain", Group::listTiles, {{"listTileTileSchemeColor", "tertiaryContainer"}}, kPlain},
    {"bottomSheetSchemeColorPlain", Group::sheet, {{"bottomSheetSchemeColor", "tertiaryContainer"}}, kPlain},
};
// clang-format on

class SurfaceSettingChanges : public SurfacesSettingsEffect
{
};
// Same fixture as SurfaceSettingChanges, in its own class so each table gets its own parameterised
// suite with the opposite expectation.
class SurfaceSettingsWithoutEffect : public SurfacesSettingsEffect
{
};

} // namespace

TEST_P(SurfaceSettingChanges, SampleLooksDifferent)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    // Any difference above zero passes, however small.
    EXPECT_GT(pixelDifference(before, after), 0.0);
}

TEST_P(SurfaceSettingsWithoutEffect, SampleLooksTheSame)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    // Exact equality, so a single changed pixel fails the case.
    EXPECT_EQ(pixelDifference(before, after), 0.0);
}

// Each case's name becomes its test name, so names within a table must be unique and valid as
// Google Test names.
INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceSettingChanges, ::testing::ValuesIn(kChanges),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceSettingsWithoutEffect, ::testing::ValuesIn(kNoEffect),
                         [](const auto &info) { return std::string(info.param.name); });
