// The kit's focusable controls draw the style layer's focus ring when the keyboard brings the
// focus to them: chips, list tiles, segmented buttons, icon buttons, page numbers, floating
// action buttons, switches, charts and the style's own buttons.

#include "tests/ui/style/focus_ring_probe.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/chart/themed_chart.h"
#include "ui/widgets/material/connected_buttons.h"
#include "ui/widgets/material/floating_action_button.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/pager/page_number_button.h"
#include "ui/widgets/surfaces/material_chip.h"
#include "ui/widgets/surfaces/switch_list_tile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace {

// Checks that each focusable control of the kit draws the style's focus ring when the keyboard
// reaches it. A table pairs a label with a builder that creates the control in a given parent and
// returns the widget that takes the focus. That widget may be a child of what the builder made, as
// with the segmented button. The single test places each control between two plain buttons in its
// own off-screen window. FocusRingProbe then moves the focus there by keyboard, and the test
// compares the unfocused and focused renders for a new outline in the ring colour.
const struct
{
    const char *control;
    // Builds the control into `row` and returns the widget that takes the focus.
    std::function<QWidget *(QWidget *row)> build;
} kControls[] = {
    {"filter chip",
     [](QWidget *row) -> QWidget * {
         return new MaterialChip(MaterialChip::Kind::filter, QStringLiteral("Nearby"), row);
     }},
    {"assist chip",
     [](QWidget *row) -> QWidget * {
         return new MaterialChip(MaterialChip::Kind::assist, QStringLiteral("Share"), row);
     }},
    {"list tile",
     [](QWidget *row) -> QWidget * {
         return new SwitchListTile(QStringLiteral("Wi-Fi"), {}, row);
     }},
    {"segmented button",
     [](QWidget *row) -> QWidget * {
         auto *segments = new ConnectedButtons(ConnectedButtons::Kind::segmented, row);
         segments->addButton(QStringLiteral("Day"));
         segments->addButton(QStringLiteral("Week"));
         // The first segment is a child of the ConnectedButtons container, which is itself the
         // child of the window.
         return segments->buttons().at(0);
     }},
    {"icon button",
     [](QWidget *row) -> QWidget * {
         // The last argument picks the icon colour from the theme, here its onSurface colour.
         return new BarIconButton(
             QStringLiteral("search"), QStringLiteral("Search"),
             [](const quillary::ThemeData &t) { return t.colorScheme.onSurface().toQColor(); },
             row);
     }},
    {"page number",
     [](QWidget *row) -> QWidget * {
         return new PageNumberButton(2, row);
     }},
    {"floating action button",
     [](QWidget *row) -> QWidget * {
         return new FloatingActionButton(FloatingActionButton::Size::regular, row);
     }},
    {"switch",
     [](QWidget *row) -> QWidget * {
         return new MaterialSwitch(row);
     }},
    {"chart",
     [](QWidget *row) -> QWidget * {
         auto *chart = new ThemedChart(row);
         chart->addLine(QStringLiteral("Visits"), QList<double> {3, 5, 4});
         return chart;
     }},
    {"filled button",
     [](QWidget *row) -> QWidget * {
         return new QPushButton(QStringLiteral("Save"), row);
     }},
    {"outlined button",
     [](QWidget *row) -> QWidget * {
         auto *button = new QPushButton(QStringLiteral("Cancel"), row);
         Material::setButtonKind(button, Material::ButtonKind::outlined);
         return button;
     }},
};

// Adds nothing to MaterialStyleTest; it only gives the suite its name.
class KitFocusRing : public MaterialStyleTest
{
};

TEST_F(KitFocusRing, EachControlDrawsTheRingWhenTheKeyboardFocusesIt)
{
    for (const auto &c : kControls) {
        SCOPED_TRACE(c.control);
        // Each row gets a fresh window on the stack, destroyed with all its children at the end of
        // the iteration.
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        // The buttons before and after give Tab and Shift+Tab neighbours to move from and back to.
        row->addWidget(new QPushButton(QStringLiteral("Before"), &window));
        QWidget *control = c.build(&window);
        // Adds the control itself when the window is its parent. Otherwise it adds the control's
        // parent, such as the segmented container, so the container is laid out whole.
        row->addWidget(control->parentWidget() == &window ? control : control->parentWidget());
        row->addWidget(new QPushButton(QStringLiteral("After"), &window));
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(700, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        // Lets the show and activation finish before the probe renders anything.
        settle();
        // r.reached reports whether the keyboard brought the focus to the control; r.unfocused and
        // r.focused are the renders taken without and with the focus.
        const FocusRingProbe::Renders r = FocusRingProbe::byKeyboard(control);
        ASSERT_TRUE(r.reached) << "Tab and Shift+Tab bring the focus back";
        // Passes only if the focused render shows an outline in the ring colour that the unfocused
        // render lacks.
        EXPECT_TRUE(
            FocusRingProbe::showsNewOutline(r.unfocused, r.focused, FocusRingProbe::ringColor()));
    }
}

} // namespace
