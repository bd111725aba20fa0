// Esc on the dashboard frame closes what opened last: each drop-down, menu, the search view, the
// quick settings sheet and the menu drawer closes by Esc and gives the focus back to the
// control that opened it; over the quick settings sheet a choice list or a dialog closes first.

#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/input_colors_popup_menu.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/shell/app_search_bar.h"
#include "ui/shell/appbar_menu_botton_widget.h"
#include "ui/shell/appbar_notification_drop_down_widget.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/language_menu_button.h"
#include "ui/shell/menu_drawer.h"
#include "ui/shell/overflow_menu_button.h"
#include "ui/shell/profile_menu_button.h"
#include "ui/shell/quick_settings/quick_settings_sheet.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Returns the first visible sheet that is not closing, so a sheet still fading out already counts
// as closed. Returns nullptr when there is none.
ModalBottomSheet *openSheet(const QWidget *window)
{
    for (auto *sheet : window->findChildren<ModalBottomSheet *>())
        if (sheet->isVisible() && !sheet->isClosing())
            return sheet;
    return nullptr;
}

// One row of the Esc table: a label for the trace, the window size, how to find the opener, how to
// open from it, and how to tell the surface is open.
struct FrameSurface
{
    const char *surface;
    // Surfaces that exist only at a given width get a matching size: 1000×650 for the overflow
    // menu and 500 wide for the drawer.
    QSize window;
    // The control that opens the surface.
    std::function<QWidget *(DashboardScreen *)> opener;
    // How the user opens it from the focused opener.
    std::function<void(QWidget *opener)> open;
    std::function<bool(DashboardScreen *)> isOpen;
    // The window is narrowed to this size after it opened (none: kept).
    QSize narrowTo = {};
};

// Space activates the focused button, as a keyboard user would open it.
void pressSpace(QWidget *opener)
{
    QTest::keyClick(opener, Qt::Key_Space);
}

// Menus count as open while any pop-up window is active. The screen argument is not used.
bool popupOpen(DashboardScreen *)
{
    return QApplication::activePopupWidget() != nullptr;
}

// Every surface is opened from the keyboard. The search view opens by typing "ta", and the drawer
// is opened at 500×800 and then narrowed to 500×900 before the check.
const FrameSurface kFrameSurfaces[] = {
    {"notification drop-down",
     {1440, 900},
     [](DashboardScreen *s) { return s->notifications()->anchor(); },
     pressSpace,
     [](DashboardScreen *s) {
         return s->notifications()->isShown();
     }},
    {"app grid drop-down",
     {1440, 900},
     [](DashboardScreen *s) { return s->gridMenu()->anchor(); },
     pressSpace,
     [](DashboardScreen *s) {
         return s->gridMenu()->isShown();
     }},
    {"language menu",
     {1440, 900},
     [](DashboardScreen *s) -> QWidget * { return s->languageMenu(); },
     pressSpace,
     popupOpen},
    {"profile menu",
     {1440, 900},
     [](DashboardScreen *s) -> QWidget * { return s->profileMenu(); },
     pressSpace,
     popupOpen},
    {"overflow menu",
     {1000, 650},
     [](DashboardScreen *s) -> QWidget * { return s->overflowMenu(); },
     pressSpace,
     popupOpen},
    {"search view",
     {1440, 900},
     [](DashboardScreen *s) -> QWidget * { return s->searchBar()->field(); },
     [](QWidget *field) { QTest::keyClicks(field, QStringLiteral("ta")); },
     [](DashboardScreen *s) {
         return s->searchBar()->isViewOpen();
     }},
    {"quick settings sheet",
     {1440, 900},
     [](DashboardScreen *s) -> QWidget * {
         return s->findChild<QAbstractButton *>(QStringLiteral("quickSettingsButton"));
     },
     pressSpace,
     [](DashboardScreen *s) {
         return openSheet(s) != nullptr;
     }},
    {"menu drawer",
     {500, 800},
     [](DashboardScreen *s) -> QWidget * {
         return s->findChild<QAbstractButton *>(QStringLiteral("drawerButton"));
     },
     pressSpace,
     [](DashboardScreen *s) {
         // The drawer must be both open and visible; either flag alone is not taken as open.
         return s->scaffold()->drawer()->isOpen() && s->scaffold()->drawer()->isVisible();
     },
     {500, 900}},
};

class ShellEscape : public ShellWidgetTest
{
protected:
    // Routes the quick settings button to a real sheet built on the fixture's theme controller.
    // The pointer stays valid because the settings that own the controller live for the whole
    // process.
    void SetUp() override
    {
        ShellWidgetTest::SetUp();
        ThemeController *themes = &controller();
        ShellDialogs::setQuickSettingsOpener(
            [themes](QWidget *anchor) { QuickSettingsSheet::open(anchor, *themes); });
    }
    // Closes any pop-up a failed assertion left open. The screen is destroyed before the opener
    // hook is cleared and before the base TearDown, which flushes deferred deletes.
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        screen.reset();
        ShellDialogs::setQuickSettingsOpener({});
        ShellWidgetTest::TearDown();
    }

    // Makes a fresh screen the active window, so key clicks and setFocus reach its widgets.
    void open(QSize size)
    {
        screen = std::make_unique<DashboardScreen>();
        showWindow(screen.get(), size);
        QApplication::setActiveWindow(screen.get());
        QCoreApplication::processEvents();
    }
    // Esc as the user presses it: to the open pop-up window, else to the control with the focus.
    void pressEscape()
    {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        // When neither a pop-up nor a focus widget exists, the key goes to the screen itself.
        QTest::keyClick(target ? target : screen.get(), Qt::Key_Escape);
        finish();
    }
    // Runs 600 ms of animation so fades end, then delivers deferred deletes so closed surfaces are
    // really gone, then handles the events those deletions cause.
    static void finish()
    {
        settle(600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<DashboardScreen> screen;
};

// Each surface gets its own fresh screen, which is destroyed at the end of its iteration, so no
// surface sees state left by another.
TEST_F(ShellEscape, EscClosesEachSurfaceOfTheFrameAndGivesTheFocusBackToItsOpener)
{
    for (const FrameSurface &c : kFrameSurfaces) {
        SCOPED_TRACE(c.surface);
        open(c.window);
        if (!c.narrowTo.isEmpty()) {
            resizeWindow(screen.get(), c.narrowTo);
            finish();
        }
        QWidget *opener = c.opener(screen.get());
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(opener->isVisible());
        // The opener is focused with TabFocusReason, as keyboard navigation would, before opening.
        // Esc must return the focus to exactly this widget.
        opener->setFocus(Qt::TabFocusReason);
        c.open(opener);
        finish();
        ASSERT_TRUE(c.isOpen(screen.get())) << "opens from its control";
        pressEscape();
        EXPECT_FALSE(c.isOpen(screen.get()));
        // On failure, the message gives the objectName of the widget that holds the focus instead.
        EXPECT_EQ(QApplication::focusWidget(), opener)
            << "focus on "
            << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QStringLiteral("nothing"));
        screen.reset();
    }
}

class ShellEscapeOverSheet : public ShellEscape
{
protected:
    // Opens the quick settings sheet from its button and focuses the colour scheme row in it.
    QWidget *openSheetAndFocusSchemeRow()
    {
        open(QSize(1440, 900));
        // The button is looked up by objectName and used without a null check.
        sheetButton = screen->findChild<QAbstractButton *>(QStringLiteral("quickSettingsButton"));
        sheetButton->setFocus(Qt::TabFocusReason);
        pressSpace(sheetButton);
        finish();
        sheet = openSheet(screen.get());
        // Returns nullptr when the sheet did not open or the scheme row is not found. Callers
        // assert the result is not null.
        if (!sheet)
            return nullptr;
        auto *schemes = sheet->findChild<InputColorsPopupMenu *>();
        QWidget *row = schemes ? schemes->findChild<ListTile *>() : nullptr;
        if (row)
            row->setFocus(Qt::TabFocusReason);
        return row;
    }

    QAbstractButton *sheetButton = nullptr;
    // A QPointer, so it reads null if the sheet is deleted after closing.
    QPointer<ModalBottomSheet> sheet;
};

// The first Esc must close only the choice list and return the focus to the row. The second must
// close the sheet and return the focus to the sheet button.
TEST_F(ShellEscapeOverSheet, AChoiceListOverTheSheetClosesFirst)
{
    QWidget *row = openSheetAndFocusSchemeRow();
    ASSERT_NE(row, nullptr);
    pressSpace(row);
    finish();
    ASSERT_NE(ChoicePopup::openPopup(), nullptr) << "the row opens its list";

    pressEscape();
    EXPECT_EQ(ChoicePopup::openPopup(), nullptr);
    EXPECT_EQ(openSheet(screen.get()), sheet.data()) << "the sheet stays open";
    EXPECT_EQ(QApplication::focusWidget(), row);

    pressEscape();
    EXPECT_EQ(openSheet(screen.get()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), sheetButton);
}

TEST_F(ShellEscapeOverSheet, ADialogOverTheSheetClosesFirst)
{
    QWidget *row = openSheetAndFocusSchemeRow();
    ASSERT_NE(row, nullptr);
    // The dialog is parented to the row and held by QPointer, because it may be deleted once it
    // closes.
    QPointer<AlertDialog> dialog = AlertDialog::open(
        row, QStringLiteral("Title"), QString(), {QStringLiteral("Cancel"), QStringLiteral("OK")});
    finish();
    ASSERT_TRUE(dialog && dialog->isVisible());

    pressEscape();
    // Passes whether the closed dialog is already deleted or only hidden.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_EQ(openSheet(screen.get()), sheet.data()) << "the sheet stays open";
    EXPECT_EQ(QApplication::focusWidget(), row);

    pressEscape();
    EXPECT_EQ(openSheet(screen.get()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), sheetButton);
}

} // namespace
