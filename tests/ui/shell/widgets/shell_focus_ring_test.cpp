// The frame's own painted controls (top bar buttons, menu entries and groups, the user block's
// settings button) draw the style layer's focus ring when the keyboard brings the focus to them.

#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "tests/ui/style/focus_ring_probe.h"
#include "ui/shell/app_menu.h"
#include "ui/shell/appbar_menu_botton_widget.h"
#include "ui/shell/appbar_notification_drop_down_widget.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/language_menu_button.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"
#include "ui/shell/profile_menu_button.h"
#include "ui/shell/theme_mode_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <functional>
#include <memory>

namespace {

// Returns the first AppMenu under the screen, or nullptr.
AppMenu *menuOf(DashboardScreen *s)
{
    return s->findChild<AppMenu *>();
}

// The controls under test, each with its label for the trace and a finder run against the live
// screen. A finder returns nullptr when the control is not there.
const struct
{
    const char *control;
    std::function<QWidget *(DashboardScreen *)> find;
} kControls[] = {
    {"notification bell",
     [](DashboardScreen *s) {
         return s->notifications()->anchor();
     }},
    {"app grid button",
     [](DashboardScreen *s) {
         return s->gridMenu()->anchor();
     }},
    {"language button",
     [](DashboardScreen *s) -> QWidget * {
         return s->languageMenu();
     }},
    {"light/dark button",
     [](DashboardScreen *s) -> QWidget * {
         return s->themeModeButton();
     }},
    {"profile button",
     [](DashboardScreen *s) -> QWidget * {
         return s->profileMenu();
     }},
    {"menu entry",
     [](DashboardScreen *s) -> QWidget * {
         return menuOf(s) ? menuOf(s)->entryView(QStringLiteral("charts")) : nullptr;
     }},
    {"menu group",
     [](DashboardScreen *s) -> QWidget * {
         // The "table" entry sits inside a group. The group widget is reached through that entry's
         // view.
         MenuItemView *view = menuOf(s) ? menuOf(s)->entryView(QStringLiteral("table")) : nullptr;
         return view ? view->group() : nullptr;
     }},
    {"quick settings button",
     [](DashboardScreen *s) -> QWidget * {
         return s->findChild<QAbstractButton *>(QStringLiteral("quickSettingsButton"));
     }},
};

class ShellFocusRing : public ShellWidgetTest
{
};

// The window is made active so the keyboard focus can land on it. For each control, the probe
// renders it unfocused and then focused by Tab and Shift+Tab. The focused render must add an
// outline in the ring colour.
TEST_F(ShellFocusRing, EachControlDrawsTheRingWhenTheKeyboardFocusesIt)
{
    DashboardScreen screen;
    showWindow(&screen, QSize(1440, 900));
    QApplication::setActiveWindow(&screen);
    QCoreApplication::processEvents();
    for (const auto &c : kControls) {
        SCOPED_TRACE(c.control);
        QWidget *control = c.find(&screen);
        ASSERT_NE(control, nullptr);
        const FocusRingProbe::Renders r = FocusRingProbe::byKeyboard(control);
        ASSERT_TRUE(r.reached) << "Tab and Shift+Tab bring the focus back";
        EXPECT_TRUE(
            FocusRingProbe::showsNewOutline(r.unfocused, r.focused, FocusRingProbe::ringColor()));
    }
}

} // namespace
