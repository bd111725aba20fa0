/*
 * Builds the app bar part of the settings page as one column: a title and a card of app bar
 * samples, the dark app bar style menu, four colour rows in two pairs, two elevation sliders in a
 * pair, then a divider and the button and popup menu panels. Each row comes from a SettingRows
 * helper that binds a light and a dark getter and setter of ThemeController through the binder,
 * together with a rule for when the row is enabled. Default labels are lambdas over SettingRules,
 * so they can follow other settings such as FlexColorScheme and the app bar style.
 */
#include "ui/settings/screen/app_bar_panel.h"

#include "theme/data/contrast_role.h"
#include "ui/settings/screen/buttons_panel.h"
#include "ui/settings/screen/component_samples.h"
#include "ui/settings/screen/dark_app_bar_style_popup_menu.h"
#include "ui/settings/screen/popup_menu_button_panel.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
using C = ThemeController;

// A flat card in surfaceContainerHighest holding the app bar samples.
class FlatCard : public QWidget
{
public:
    explicit FlatCard(QWidget *child)
    {
        auto *layout = new QVBoxLayout(this);
        // The margins are the painted inset (16 across, 8 down) plus 8 of padding, so the samples
        // sit 8 inside the drawn card.
        layout->setContentsMargins(16 + 8, 8 + 8, 16 + 8, 8 + 8);
        layout->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The card is inset by the same 16 and 8 as the margins and rounded with the theme's card
        // radius.
        Shape::fill(
            painter,
            Shape::roundedRect(QRectF(rect()).adjusted(16, 8, -16, -8), theme.cardTheme.radius),
            theme.colorScheme.surfaceContainerHighest());
    }
};

std::optional<SchemeColor> background(const SettingRules &r)
{
    // The chosen background colour role for the current brightness, or none when it is left to
    // default.
    return r.dark() ? r.c.appBarBackgroundSchemeColorDark()
                    : r.c.appBarBackgroundSchemeColorLight();
}

// The contrast role of the background, or of the style's colour.
QString onBackground(const SettingRules &r)
{
    // With FlexColorScheme off, the default foreground is always onSurface.
    if (!r.c.useFlexColorScheme())
        return QStringLiteral("onSurface");
    // A chosen background gives the role that contrastRole pairs with it.
    if (const auto bg = background(r))
        return roleName(contrastRole(*bg));
    // Otherwise the app bar style decides: primary gives onPrimary, and any other style gives
    // onSurface.
    const auto style = r.dark() ? r.c.appBarStyleDark() : r.c.appBarStyleLight();
    return style == FlexAppBarStyle::primary ? QStringLiteral("onPrimary")
                                             : QStringLiteral("onSurface");
}

SliderRowSetup elevationSetup()
{
    // 0 to 20 in 40 divisions is a step of 0.5, shown with one decimal, and the default notch sits
    // one step below, at -0.5.
    SliderRowSetup s;
    s.min = 0;
    s.max = 20;
    s.divisions = 40;
    s.valueDecimals = 1;
    s.valueHeading = QStringLiteral("ELEV");
    return s;
}
} // namespace

AppBarPanel::AppBarPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleRow(binder, QStringLiteral("AppBar colors and styles"), QString()));
    layout->addWidget(new FlatCard(ComponentSamples::appBars()));

    layout->addWidget(new DarkAppBarStylePopupMenu(binder));

    layout->addWidget(titleRow(
        binder, QStringLiteral("AppBar color"),
        QStringLiteral("With component themes on, a color role of the color scheme can be chosen "
                       "for the AppBar background. The AppBarStyle above is the older way of "
                       "choosing it and does not need component themes.\n")));

    // The background row is enabled by componentThemes. Its default label is AppBarStyle, and with
    // FlexColorScheme off the disabled row names surface, or primary for M2.
    auto *bg = color(
        binder, [](const SettingRules &) { return QStringLiteral("Background color"); },
        get(&C::appBarBackgroundSchemeColorLight, &C::appBarBackgroundSchemeColorDark),
        set(c, &C::setAppBarBackgroundSchemeColorLight, &C::setAppBarBackgroundSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            l.defaultLabel = QStringLiteral("AppBarStyle");
            if (!r.c.useFlexColorScheme()) {
                l.defaultDisabledLabel = QStringLiteral("surface");
                l.defaultDisabledLabelM2 = QStringLiteral("primary");
            }
            return l;
        });
    auto *title = color(
        binder, [](const SettingRules &) { return QStringLiteral("Title color"); },
        get(&C::appBarForegroundSchemeColorLight, &C::appBarForegroundSchemeColorDark),
        set(c, &C::setAppBarForegroundSchemeColorLight, &C::setAppBarForegroundSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            // Title and icon colours default to the role that contrasts with the background, as
            // worked out by onBackground.
            l.defaultLabel = onBackground(r);
            return l;
        });
    layout->addWidget(new SettingPair(bg, title));

    auto *icon = color(
        binder, [](const SettingRules &) { return QStringLiteral("Icon color"); },
        get(&C::appBarIconSchemeColorLight, &C::appBarIconSchemeColorDark),
        set(c, &C::setAppBarIconSchemeColorLight, &C::setAppBarIconSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            l.defaultLabel = onBackground(r);
            return l;
        });
    auto *actions = color(
        binder, [](const SettingRules &) { return QStringLiteral("Actions icon color"); },
        get(&C::appBarActionsIconSchemeColorLight, &C::appBarActionsIconSchemeColorDark),
        set(c, &C::setAppBarActionsIconSchemeColorLight, &C::setAppBarActionsIconSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            // Actions icons default to onSurfaceVariant when FlexColorScheme is off, else to the
            // same contrast role as the title.
            l.defaultLabel
                = r.c.useFlexColorScheme() ? onBackground(r) : QStringLiteral("onSurfaceVariant");
            return l;
        });
    layout->addWidget(new SettingPair(icon, actions));

    // Both elevation sliders share the 0 to 20 setup in steps of 0.5. This one is enabled whenever
    // FlexColorScheme is on.
    auto *elevation
        = slider(binder, QStringLiteral("Elevation"), elevationSetup(),
                 get(&C::appBarElevationLight, &C::appBarElevationDark),
                 set(c, &C::setAppBarElevationLight, &C::setAppBarElevationDark),
                 [](const SettingRules &r) { return r.c.useFlexColorScheme(); },
                 {text(QStringLiteral("0")), m3m2(QStringLiteral("0"), QStringLiteral("4"))});
    elevation->setObjectName(QStringLiteral("appBarElevation")); // for SettingReveal
    auto *scrollUnder = slider(
        binder, QStringLiteral("Scroll under"), elevationSetup(),
        get(&C::appBarScrolledUnderElevationLight, &C::appBarScrolledUnderElevationDark),
        set(c, &C::setAppBarScrolledUnderElevationLight, &C::setAppBarScrolledUnderElevationDark),
        [](const SettingRules &r) { return r.material3() && r.componentThemes(); },
        {text(QStringLiteral("3")), {}});
    layout->addWidget(new SettingPair(elevation, scrollUnder));

    // A divider separates the app bar settings from the button and popup menu panels, which take
    // the same binder.
    layout->addWidget(divider());
    layout->addWidget(new ButtonsPanel(binder));
    layout->addWidget(new PopupMenuButtonPanel(binder));
    layout->addSpacing(16);
}
