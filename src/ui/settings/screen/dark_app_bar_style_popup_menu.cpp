/*
 * Builds the two halves of the app bar pair: a style menu and an opacity slider, each writing the
 * light or the dark setting of the mode in effect and refreshed by a binder callback. The
 * constructor hands them to SettingPair in that order, and the two accessors cast first and second
 * back, so they rely on that order.
 */
#include "ui/settings/screen/dark_app_bar_style_popup_menu.h"

#include "theme/data/app_color.h"
#include "ui/settings/screen/app_bar_style_popup_menu.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/settings/screen/setting_rules.h"

using namespace SettingRows;
using C = ThemeController;

namespace {

AppBarStylePopupMenu *makeStyleMenu(SettingBinder &binder)
{
    ThemeController &c = binder.controller();
    auto *style = new AppBarStylePopupMenu();
    style->setObjectName(QStringLiteral("appBarStyle")); // for SettingReveal
    style->setOnChanged([&c](AppBarStylePopupMenu::Value v) {
        if (SettingRules::current(c).dark())
            c.setAppBarStyleDark(v);
        else
            c.setAppBarStyleLight(v);
    });
    binder.bind([&c, style] {
        const SettingRules r = SettingRules::current(c);
        // Whether the mode in effect gives the app bar a background colour role.
        const bool roleSet = (r.dark() ? c.appBarBackgroundSchemeColorDark()
                                       : c.appBarBackgroundSchemeColorLight())
                                 .has_value();
        style->setTitle(r.dark() ? QStringLiteral("Dark AppBarStyle")
                                 : QStringLiteral("Light AppBarStyle"));
        // The style menu is usable only with the engine on, and then only if no background role is
        // set or sub-themes are off.
        style->setEnabled(c.useFlexColorScheme() && (!roleSet || !c.useSubThemes()));
        // The scheme's own app bar colour for the mode becomes the custom swatch; an Argb is
        // converted with QColor::fromRgba, and no colour leaves the swatch unset.
        const quillary::FlexSchemeData scheme = quillary::AppColor::scheme(c);
        const std::optional<quillary::Argb> own
            = r.dark() ? scheme.dark.appBarColor : scheme.light.appBarColor;
        style->setCustomColor(own ? std::optional<QColor>(QColor::fromRgba(*own)) : std::nullopt);
        // Counts as blended when the mode's blend level is above 0, for example level 10 yes,
        // level 0 no.
        style->setBlended((r.dark() ? c.blendLevelDark() : c.blendLevelLight()) > 0);
        style->setValue(r.dark() ? c.appBarStyleDark() : c.appBarStyleLight());
    });
    return style;
}

SliderListTileReveal *makeOpacitySlider(SettingBinder &binder)
{
    ThemeController &c = binder.controller();
    SliderRowSetup setup;
    setup.min = 0;
    setup.max = 1;
    // 0 to 1 in 100 divisions with a scale of 100 steps by 0.01 and shows the value as a
    // percentage, so 0.85 reads "85 %".
    setup.divisions = 100;
    setup.valueScale = 100;
    setup.valueHeading = QStringLiteral("OPACITY");
    setup.valueUnit = QStringLiteral(" %");
    setup.valueDefaultLabel = QStringLiteral("100 %");
    // Given both the light and the dark opacity members; the slider is enabled only while the
    // engine is on.
    auto *opacity = slider(binder, QStringLiteral("Opacity"), setup,
                           get(&C::appBarOpacityLight, &C::appBarOpacityDark),
                           set(c, &C::setAppBarOpacityLight, &C::setAppBarOpacityDark),
                           [](const SettingRules &r) { return r.c.useFlexColorScheme(); });
    opacity->setObjectName(QStringLiteral("appBarOpacity")); // for SettingReveal
    binder.bind([&c, opacity] {
        // Only the reveal text changes with the mode; the title stays "Opacity".
        opacity->setReveal(SettingRules::current(c).dark()
                               ? QStringLiteral("The themed opacity of the AppBar in dark mode, "
                                                "try 85% to 98%\n")
                               : QStringLiteral("The themed opacity of the AppBar in light mode, "
                                                "try 85% to 98%\n"));
    });
    return opacity;
}

} // namespace

DarkAppBarStylePopupMenu::DarkAppBarStylePopupMenu(SettingBinder &binder, QWidget *parent)
    : SettingPair(makeStyleMenu(binder), makeOpacitySlider(binder), parent)
{ }

AppBarStylePopupMenu *DarkAppBarStylePopupMenu::styleMenu() const
{
    // The cast holds only because the constructor passes the style menu as the first half.
    return static_cast<AppBarStylePopupMenu *>(first());
}

SliderListTileReveal *DarkAppBarStylePopupMenu::opacitySlider() const
{
    // Likewise, the opacity slider is always the second half.
    return static_cast<SliderListTileReveal *>(second());
}
