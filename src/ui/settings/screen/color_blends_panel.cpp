/*
 * Builds the colour blends panel, where each control edits the light or the dark setting depending
 * on which mode SettingRules::current reports at that moment. Every control pairs a change handler
 * that writes to the ThemeController with a binder callback that reads the mode's value back, so
 * switching modes refreshes every row without rebuilding it. The binder callbacks also retitle the
 * pure-scaffold toggle and recompute the override's default labels. blendLevelRow assembles its
 * slider by hand rather than through the SettingRows helpers.
 */
#include "ui/settings/screen/color_blends_panel.h"

#include "theme/theme_controller.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/slider_value_box.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/settings/screen/scaffold_base_popup_menu.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/settings/screen/surface_mode_popup_menu.h"
#include "ui/settings/screen/surfaces_seed_blend_color.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QSlider>
#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
// The blend level: a plain slider with a "LEVEL" value box, 0 to 40 in whole steps.
QWidget *blendLevelRow(SettingBinder &binder)
{
    ThemeController &c = binder.controller();
    auto *tile = new ListTile();
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("blendLevelSlider"));
    CatalogueName::setName(slider, QStringLiteral("a11y.settings.blendLevel"));
    slider->setRange(0, 40);
    // A page step of 1 makes a click on the track move one level.
    slider->setPageStep(1);
    auto *box = new SliderValueBox();
    box->setHeading(QStringLiteral("LEVEL"));
    box->setContentsMargins(0, 0, 12, 0);
    tile->setSubtitle(slider);
    tile->setTrailing(box);
    // The indicator shows the level as a plain integer.
    ValueIndicator::setFormatter(slider, [](int v) { return QString::number(v); });
    // The mode is read when the value changes, so dragging writes only the level of the mode in
    // effect.
    QObject::connect(slider, &QSlider::valueChanged, slider, [&c](int v) {
        if (SettingRules::current(c).dark())
            c.setBlendLevelDark(v);
        else
            c.setBlendLevelLight(v);
    });
    // Runs whenever the binder refreshes, for example after a light/dark switch, to show that
    // mode's level.
    binder.bind([&c, slider, box] {
        const int level
            = SettingRules::current(c).dark() ? c.blendLevelDark() : c.blendLevelLight();
        // The QSignalBlocker stops this programmatic set from emitting valueChanged and writing
        // the same level back to the controller; the compare skips needless sets.
        if (slider->value() != level) {
            const QSignalBlocker block(slider);
            slider->setValue(level);
        }
        // The value box is updated even when the slider already matches.
        box->setValueText(QString::number(level));
    });
    return tile;
}
} // namespace

ColorBlendsPanel::ColorBlendsPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *mode = new SurfaceModePopupMenu();
    // The menu index is cast straight to FlexSurfaceMode, and the bind below maps back with
    // enumPosition, so the menu order must follow the enum order.
    mode->setOnChanged([&c](int index) {
        const auto m = static_cast<FlexSurfaceMode>(index);
        if (SettingRules::current(c).dark())
            c.setSurfaceModeDark(m);
        else
            c.setSurfaceModeLight(m);
    });
    binder.bind([&c, mode] {
        const bool dark = SettingRules::current(c).dark();
        mode->setIndex(enumPosition(dark ? c.surfaceModeDark() : c.surfaceModeLight()));
    });
    layout->addWidget(mode);

    layout->addWidget(titleRow(binder, QStringLiteral("Surface colors blend level"), QString()));
    layout->addWidget(blendLevelRow(binder));
    // The two spacings add up to a 24 px gap before the seed blend colour row.
    layout->addSpacing(16);
    layout->addSpacing(8);
    layout->addWidget(new SurfacesSeedBlendColor(binder));

    auto *base = new ScaffoldBasePopupMenu();
    base->setOnChanged([&c](ScaffoldBasePopupMenu::Value v) {
        if (SettingRules::current(c).dark())
            c.setScaffoldBackgroundDarkBaseColor(v);
        else
            c.setScaffoldBackgroundLightBaseColor(v);
    });
    binder.bind([&c, base] {
        const SettingRules r = SettingRules::current(c);
        // The scaffold base can be chosen only with component themes on.
        base->setEnabled(r.componentThemes());
        base->setValue(r.dark() ? c.scaffoldBackgroundDarkBaseColor()
                                : c.scaffoldBackgroundLightBaseColor());
    });
    layout->addWidget(base);

    // "Plain white" in a light theme, "True black" in a dark one.
    auto *pure = toggle(
        binder, QString(), QString(),
        [](const SettingRules &r) {
            return r.dark() ? r.c.scaffoldDarkIsTrueBlack() : r.c.scaffoldLightIsWhite();
        },
        [&c](const SettingRules &r, bool v) {
            if (r.dark())
                c.setScaffoldDarkIsTrueBlack(v);
            else
                c.setScaffoldLightIsWhite(v);
        },
        [](const SettingRules &r) { return r.c.useFlexColorScheme(); });
    pure->setObjectName(QStringLiteral("pureScaffoldSwitch"));
    binder.bind([&c, pure] {
        if (SettingRules::current(c).dark()) {
            pure->setTitle(QStringLiteral("True black"));
            pure->setReveal(QStringLiteral(
                "For an ink black dark mode, use True Black. It uses a totally black Scaffold "
                "background in all blend modes, other surfaces also become less blended.\n"));
        } else {
            pure->setTitle(QStringLiteral("Plain white"));
            pure->setReveal(QStringLiteral(
                "Plain white uses white Scaffold background color in all blend modes, other "
                "surfaces also become less blended.\n"));
        }
    });
    layout->addWidget(pure);

    auto *scaffoldOverride = color(
        binder, [](const SettingRules &) { return QStringLiteral("Scaffold background override"); },
        [](const SettingRules &r) {
            return r.dark() ? r.c.scaffoldBackgroundDarkSchemeColor()
                            : r.c.scaffoldBackgroundLightSchemeColor();
        },
        [&c](const SettingRules &r, std::optional<SchemeColor> v) {
            if (r.dark())
                c.setScaffoldBackgroundDarkSchemeColor(v);
            else
                c.setScaffoldBackgroundLightSchemeColor(v);
        },
        componentThemes,
        [](const SettingRules &r) {
            // Default labels in three cases: engine off shows surface (grey850 dark, grey50 light
            // in Material 2); engine on without the pure toggle shows surfaceContainerLowest
            // (surface in Material 2); with it on, Black or White in both Material versions.
            ColorRoleLabels l;
            l.defaultLabel = QStringLiteral("not used");
            const bool pureOn
                = r.dark() ? r.c.scaffoldDarkIsTrueBlack() : r.c.scaffoldLightIsWhite();
            if (!r.c.useFlexColorScheme()) {
                l.defaultDisabledLabel = QStringLiteral("surface");
                l.defaultDisabledLabelM2
                    = r.dark() ? QStringLiteral("grey850") : QStringLiteral("grey50");
            } else if (!pureOn) {
                l.defaultDisabledLabel = QStringLiteral("surfaceContainerLowest");
                l.defaultDisabledLabelM2 = QStringLiteral("surface");
            } else {
                l.defaultDisabledLabel
                    = r.dark() ? QStringLiteral("Black") : QStringLiteral("White");
                l.defaultDisabledLabelM2 = l.defaultDisabledLabel;
            }
            return l;
        });
    scaffoldOverride->setObjectName(QStringLiteral("scaffoldOverride"));
    layout->addWidget(scaffoldOverride);
}
