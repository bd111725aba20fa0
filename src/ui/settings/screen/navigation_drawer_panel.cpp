/*
 * Builds the drawer settings panel as a single column. First come the drawer background colour, a
 * padded drawer sample, radius and elevation sliders shown as a pair, and the drawer width. Then a
 * divider leads to the navigation drawer part: its sample, the indicator colour and opacity, the
 * indicator radius and width, and the selected and unselected item colours. Each row reads its
 * value through a ThemeController getter and writes through the matching setter. Every row is
 * bound with componentThemes. Several default labels are computed from other current settings, so
 * they follow those settings when they change.
 */
#include "ui/settings/screen/navigation_drawer_panel.h"

#include "theme/data/contrast_role.h"
#include "theme/data/theme_values.h"
#include "ui/settings/screen/component_samples.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"

#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
using C = ThemeController;

// Gathers slider range, step count and value heading into one SliderRowSetup. For example, min 0,
// max 50 and 50 divisions give 1 dp steps, and 200 to 500 with 300 divisions also gives 1 dp
// steps.
SliderRowSetup setup(double min, double max, int divisions, const QString &heading,
                     const QString &unit, int scale = 1)
{
    SliderRowSetup s;
    s.min = min;
    s.max = max;
    s.divisions = divisions;
    s.valueHeading = heading;
    s.valueUnit = unit;
    s.valueScale = scale;
    return s;
}

// The M2 disabled label is set only when one is given; a default-constructed Label leaves that
// field untouched.
std::function<ColorRoleLabels(const SettingRules &)> labels(Label defaultLabel,
                                                            Label disabledM2 = {})
{
    return [defaultLabel, disabledM2](const SettingRules &r) {
        ColorRoleLabels l;
        l.defaultLabel = defaultLabel(r);
        if (disabledM2)
            l.defaultDisabledLabelM2 = disabledM2(r);
        return l;
    };
}

// Wraps a sample in a column whose side margins follow the page padding through the binder, with 8
// above and below.
QWidget *padded(SettingBinder &binder, QWidget *sample)
{
    QWidget *box = column({sample});
    binder.padWithPage(box->layout(), 8);
    // Samples wider than a narrow page are clipped rather than widening the page.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return box;
}
} // namespace

// Pairs placed in a SettingPair share one line when the pair is wide enough and stack otherwise.
NavigationDrawerPanel::NavigationDrawerPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleRow(binder, QStringLiteral("Drawer"), QString()));
    layout->addWidget(color(
        binder, [](const SettingRules &) { return QStringLiteral("Background color"); },
        get(&C::drawerBackgroundSchemeColor), set(c, &C::setDrawerBackgroundSchemeColor),
        componentThemes,
        labels(text(QStringLiteral("surfaceContainerLow")), text(QStringLiteral("canvasColor")))));
    layout->addWidget(padded(binder, ComponentSamples::drawer()));
    auto *radius
        = slider(binder, QStringLiteral("Radius"),
                 setup(0, 50, 50, QStringLiteral("RADIUS"), QStringLiteral(" dp")),
                 get(&C::drawerBorderRadius), set(c, &C::setDrawerBorderRadius), componentThemes,
                 {[](const SettingRules &r) {
                      // The default radius label is taken from globalOr applied to the effective
                      // global radius, with "16 dp" as the text used for the M3 default.
                      return globalOr(ThemeValues::effectiveRadius(r.c), QStringLiteral("16 dp"), 0,
                                      QString());
                  },
                  m3m2(QStringLiteral("16 dp"), QStringLiteral("0 dp"))});
    auto *elevation = slider(
        binder, QStringLiteral("Elevation"), setup(0, 20, 20, QStringLiteral("ELEV"), QString()),
        get(&C::drawerElevation), set(c, &C::setDrawerElevation), componentThemes,
        {m3m2(QStringLiteral("1"), QStringLiteral("16")), {}});
    layout->addWidget(new SettingPair(radius, elevation));
    layout->addWidget(slider(binder, QStringLiteral("Width"),
                             setup(200, 500, 300, QStringLiteral("WIDTH"), QStringLiteral(" dp")),
                             get(&C::drawerWidth), set(c, &C::setDrawerWidth), componentThemes,
                             {text(QStringLiteral("304 dp")), {}}));
    layout->addWidget(divider());
    layout->addWidget(titleRow(binder, QStringLiteral("NavigationDrawer"), QString()));
    layout->addWidget(padded(binder, ComponentSamples::navigationDrawer()));
    auto *indicator = color(
        binder, [](const SettingRules &) { return QStringLiteral("Indicator color"); },
        get(&C::drawerIndicatorSchemeColor), set(c, &C::setDrawerIndicatorSchemeColor),
        componentThemes, labels(text(QStringLiteral("secondaryContainer"))));
    // Runs from 0 to 1 in 100 steps of 0.01 with a value scale of 100, in line with the "100 %"
    // default label.
    auto *opacity = slider(binder, QStringLiteral("Opacity"),
                           setup(0, 1, 100, QStringLiteral("OPACITY"), QStringLiteral(" %"), 100),
                           get(&C::drawerIndicatorOpacity), set(c, &C::setDrawerIndicatorOpacity),
                           componentThemes, {text(QStringLiteral("100 %")), {}});
    layout->addWidget(new SettingPair(indicator, opacity));
    auto *indicatorRadius
        = slider(binder, QStringLiteral("Indicator radius"),
                 setup(0, 50, 50, QStringLiteral("RADIUS"), QStringLiteral(" dp")),
                 get(&C::drawerIndicatorBorderRadius), set(c, &C::setDrawerIndicatorBorderRadius),
                 componentThemes,
                 {[](const SettingRules &r) {
                      return globalOr(ThemeValues::effectiveRadius(r.c), QStringLiteral("stadium"),
                                      0, QString());
                  },
                  {}});
    auto *indicatorWidth = slider(
        binder, QStringLiteral("Width"),
        setup(200, 500, 300, QStringLiteral("WIDTH"), QStringLiteral(" dp")),
        get(&C::drawerIndicatorWidth), set(c, &C::setDrawerIndicatorWidth), componentThemes,
        {[](const SettingRules &r) {
             // The default indicator width follows the drawer width minus 24. With no drawer width
             // set it is 304 - 24, shown as "280 dp" with no decimals.
             return QString::number(r.c.drawerWidth().value_or(304) - 24, 'f', 0)
                 + QStringLiteral(" dp");
         },
         {}});
    layout->addWidget(new SettingPair(indicatorRadius, indicatorWidth));
    auto *selected = color(
        binder, [](const SettingRules &) { return QStringLiteral("Selected item"); },
        get(&C::drawerSelectedItemSchemeColor), set(c, &C::setDrawerSelectedItemSchemeColor),
        componentThemes, labels([](const SettingRules &r) {
            // When an indicator colour is set, the default label for the selected item is the
            // contrasting role of that colour. With no indicator colour it falls back to
            // onSecondaryContainer.
            const auto role = r.c.drawerIndicatorSchemeColor();
            return role ? roleName(contrastRole(*role)) : QStringLiteral("onSecondaryContainer");
        }));
    auto *unselected = color(
        binder, [](const SettingRules &) { return QStringLiteral("Unselected item"); },
        get(&C::drawerUnselectedItemSchemeColor), set(c, &C::setDrawerUnselectedItemSchemeColor),
        componentThemes, labels([](const SettingRules &r) {
            // The unselected item label works the same way, but is based on the drawer background
            // colour, with onSurfaceVariant as the fallback.
            const auto role = r.c.drawerBackgroundSchemeColor();
            return role ? roleName(contrastRole(*role)) : QStringLiteral("onSurfaceVariant");
        }));
    layout->addWidget(new SettingPair(selected, unselected));
}
