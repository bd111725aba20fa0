/*
 * Builds the global shape settings: the global and adaptive radius sliders side by side, the
 * adaptive response chooser with its tester, the shape outline width sliders, and finally the
 * colour blends panel. Unlike the blends controls, these sliders read and write one optional value
 * on the controller that does not depend on light or dark mode. Enabling follows component themes,
 * with the adaptive radius also needing a global adaptive response.
 */
#include "ui/settings/screen/global_radius_widget.h"

#include "theme/data/adaptive_response.h"
#include "theme/theme_controller.h"
#include "ui/settings/controls/enum_popup_menu.h"
#include "ui/settings/controls/test_adaptive_response.h"
#include "ui/settings/screen/color_blends_panel.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"

#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
// 0 to 100 in 100 divisions gives 1 dp steps; an unset value shows "M3 values".
SliderRowSetup radiusSetup()
{
    SliderRowSetup s;
    s.min = 0;
    s.max = 100;
    s.divisions = 100;
    s.valueHeading = QStringLiteral("RADIUS");
    s.valueUnit = QStringLiteral(" dp");
    s.valueDefaultLabel = QStringLiteral("M3 values");
    return s;
}

// 0.5 to 6 in 11 divisions gives 0.5 dp steps, shown with one decimal; unset shows "1 dp".
SliderRowSetup borderSetup()
{
    SliderRowSetup s;
    s.min = 0.5;
    s.max = 6;
    s.divisions = 11;
    s.valueDecimals = 1;
    s.valueHeading = QStringLiteral("WIDTH");
    s.valueUnit = QStringLiteral(" dp");
    s.valueDefaultLabel = QStringLiteral("1 dp");
    return s;
}

// The fallback label: Material 3 keeps its own values, Material 2 uses 4 dp.
QString m3Or4(const SettingRules &r)
{
    return r.material3() ? QStringLiteral("M3 values") : QStringLiteral("4 dp");
}
} // namespace

GlobalRadiusWidget::GlobalRadiusWidget(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // Padded by 40, matching the shape samples above.
    binder.padWithPage(layout, 40);

    auto *radius = slider(
        binder, QStringLiteral("Global radius"), radiusSetup(),
        [](const SettingRules &r) { return r.c.defaultRadius(); },
        [&c](const SettingRules &, std::optional<double> v) { c.setDefaultRadius(v); },
        componentThemes, {{}, m3Or4});
    auto *adaptive = slider(
        binder, QStringLiteral("Adaptive radius"), radiusSetup(),
        [](const SettingRules &r) { return r.c.defaultRadiusAdaptive(); },
        [&c](const SettingRules &, std::optional<double> v) { c.setDefaultRadiusAdaptive(v); },
        [](const SettingRules &r) { return r.componentThemes() && r.globalAdaptive(); },
        {{},
         [](const SettingRules &r) {
             // With component themes on the unset adaptive radius reads "OFF"; otherwise the
             // Material 3/2 fallback applies.
             return r.componentThemes() ? QStringLiteral("OFF") : m3Or4(r);
         }},
        QStringLiteral("An alternative global border radius that is used only on the platforms "
                       "that the adaptive response below selects. On other platforms the global "
                       "radius is used.\n"));
    adaptive->setObjectName(QStringLiteral("globalAdaptiveRadius"));
    layout->addWidget(new SettingPair(radius, adaptive));

    auto *response = new EnumPopupMenu();
    // The response is written directly; it has no light and dark variants.
    response->setOnChanged([&c](EnumPopupMenu::Value v) { c.setAdaptiveResponseRadius(v); });
    binder.bind([&c, response] {
        const SettingRules r = SettingRules::current(c);
        const auto v = c.adaptiveResponseRadius();
        response->setEnabled(r.componentThemes());
        response->setValue(v);
        // The reveal explains the chosen response, or says none is used when the value is empty.
        response->setReveal(v ? description(*v)
                              : QStringLiteral("A platform adaptive response is not used.\n"));
    });
    layout->addWidget(response);
    // The tester takes the controller itself rather than the binder.
    layout->addWidget(new TestAdaptiveResponse(c));

    layout->addWidget(divider());
    layout->addWidget(titleRow(
        binder, QStringLiteral("Shape outline borders"),
        QStringLiteral("The outline thickness of ToggleButtons, SegmentedButton, OutlinedButton "
                       "and the InputDecorator of text fields is set here. Each component can "
                       "override it with its own border width settings.\n"),
        componentThemes));
    auto *thin = slider(
        binder, QStringLiteral("Standard width"), borderSetup(),
        [](const SettingRules &r) { return r.c.thinBorderWidth(); },
        [&c](const SettingRules &, std::optional<double> v) { c.setThinBorderWidth(v); },
        componentThemes,
        {{},
         [](const SettingRules &) {
             return QStringLiteral("1 dp");
         }},
        QStringLiteral("Standard border width used as default by InputDecorator, OutlinedButton, "
                       "ToggleButtons and SegmentedButton.\n"));
    auto *thick = slider(
        binder, QStringLiteral("Thicker width"), borderSetup(),
        [](const SettingRules &r) { return r.c.thickBorderWidth(); },
        [&c](const SettingRules &, std::optional<double> v) { c.setThickBorderWidth(v); },
        componentThemes,
        {[](const SettingRules &r) {
             // Material 3 uses 1 and 2 dp by state, Material 2 uses 2 dp.
             return r.material3() ? QStringLiteral("1 & 2 dp") : QStringLiteral("2 dp");
         },
         [](const SettingRules &) {
             return QStringLiteral("1 & 2 dp");
         }},
        QStringLiteral("Thicker border width used as default by focused InputDecorator and "
                       "pressed or error OutlinedButton.\n"));
    layout->addWidget(new SettingPair(thin, thick));
    // The colour blends panel is appended to the end of this widget.
    layout->addWidget(new ColorBlendsPanel(binder));
}
