/*
 * Builds the popup menu and dropdown settings panel as a single column. For the popup menu it
 * shows a title with explanation, a padded showcase, background colour with opacity, and container
 * radius with elevation, each pair shown through SettingPair. A divider then introduces the
 * DropdownButton section, with its showcase and the width-matching switch, and finally the
 * DropdownButtonFormField showcase. Each row reads a ThemeController getter, writes the matching
 * setter, and is bound with componentThemes.
 */
#include "ui/settings/screen/popup_menu_button_panel.h"

#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/widgets/samples/menu_showcases.h"

#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
using C = ThemeController;

// Unlike the drawer panel's helper, min is always 0 here, so only the upper bound, the step count
// and the labels vary.
SliderRowSetup setup(double max, int divisions, const QString &heading, const QString &unit,
                     int scale = 1)
{
    SliderRowSetup s;
    s.min = 0;
    s.max = max;
    s.divisions = divisions;
    s.valueHeading = heading;
    s.valueUnit = unit;
    s.valueScale = scale;
    return s;
}

// Side margins follow the page padding through the binder, with 8 above and below.
QWidget *samples(SettingBinder &binder, QWidget *sample)
{
    QWidget *box = column({sample});
    binder.padWithPage(box->layout(), 8);
    // Samples wider than a narrow page are clipped rather than widening the page.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return box;
}
} // namespace

PopupMenuButtonPanel::PopupMenuButtonPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        titleRow(binder, QStringLiteral("PopupMenuButton"),
                 QStringLiteral("The PopupMenuButton opens a menu of choices. Its container color, "
                                "opacity, corner radius and elevation are themed here.\n")));
    layout->addWidget(samples(binder, new PopupMenuButtonsShowcase()));
    auto *background = color(
        binder, [](const SettingRules &) { return QStringLiteral("Background color"); },
        get(&C::popupMenuSchemeColor), set(c, &C::setPopupMenuSchemeColor), componentThemes,
        [](const SettingRules &) {
            ColorRoleLabels l;
            l.defaultLabel = QStringLiteral("surfaceContainer");
            l.defaultLabelM2 = QStringLiteral("surface");
            return l;
        });
    // Runs from 0 to 1 in 100 steps, scaled by 100 for display, which fits the "100 %" default
    // label.
    auto *opacity = slider(binder, QStringLiteral("Opacity"),
                           setup(1, 100, QStringLiteral("OPACITY"), QStringLiteral(" %"), 100),
                           get(&C::popupMenuOpacity), set(c, &C::setPopupMenuOpacity),
                           componentThemes, {text(QStringLiteral("100 %")), {}});
    layout->addWidget(new SettingPair(background, opacity));
    // A range of 0 to 12 with 12 divisions gives whole-dp steps, which caps the radius at 12 dp.
    auto *radius = slider(
        binder, QStringLiteral("Container radius"),
        setup(12, 12, QStringLiteral("RADIUS"), QStringLiteral(" dp")),
        get(&C::popupMenuBorderRadius), set(c, &C::setPopupMenuBorderRadius), componentThemes,
        {text(QStringLiteral("4 dp")), {}},
        QStringLiteral("The popup menu radius does not follow the global radius. With a large "
                       "radius the highlight of the hovered item overflows the menu's "
                       "corners.\n"));
    // The default elevation labels differ by design version: 3 under M3, and 6 or 8 under M2.
    auto *elevation = slider(
        binder, QStringLiteral("Elevation"), setup(20, 20, QStringLiteral("ELEV"), QString()),
        get(&C::popupMenuElevation), set(c, &C::setPopupMenuElevation), componentThemes,
        {m3m2(QStringLiteral("3"), QStringLiteral("6")),
         m3m2(QStringLiteral("3"), QStringLiteral("8"))});
    layout->addWidget(new SettingPair(radius, elevation));
    layout->addWidget(divider());
    layout->addWidget(titleRow(binder, QStringLiteral("DropdownButton"),
                               QStringLiteral("An older Material-2 widget, it cannot be themed. "
                                              "Consider using M3 DropdownMenu instead.\n")));
    layout->addWidget(samples(binder, new DropDownButtonShowcase()));
    // The switch shows as on only while both the stored flag and componentThemes are on. Turning
    // component themes off therefore shows it off without changing the stored flag.
    layout->addWidget(toggle(
        binder, QStringLiteral("Match Dropdown width to parent width"), QString(),
        [](const SettingRules &r) { return r.c.alignedDropdown() && r.componentThemes(); },
        set(c, &C::setAlignedDropdown), componentThemes));
    layout->addWidget(titleRow(
        binder, QStringLiteral("DropdownButtonFormField"),
        QStringLiteral("A dropdown button wrapped in a form field: it uses the text field "
                       "decoration of the theme and its popup follows the popup menu theme.\n")));
    layout->addWidget(samples(binder, new DropdownButtonFormFieldShowcase()));
}
