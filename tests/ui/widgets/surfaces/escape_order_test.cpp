// Esc closes the pop-up surface opened last over a window (dialogs, pickers, sheets, drawers),
// whichever control has the focus, and the focus returns to the control that opened it; with
// two surfaces open only the top one closes.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/license_page.h"
#include "ui/widgets/material/time_picker.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/escape_stack.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"
#include "ui/widgets/surfaces/persistent_bottom_sheet.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// Checks that Esc closes the pop-up surface opened last over a window and hands the focus back to
// the control that opened it. The fixture builds a window with two buttons, `opener` and `other`.
// A table of cases opens each kind of surface, either from `opener` or over the window, and
// returns the widget that EscapeStack::top must report. Each test opens its surfaces, calls
// finish() to let them settle and sends Esc to the focused control through pressEscape(). It then
// checks visibility through QPointer guards, so a deleted surface counts as closed.
BottomSheet *sheetWithButton()
{
    auto *sheet = new BottomSheet;
    sheet->contentLayout()->addWidget(new QPushButton(QStringLiteral("In the sheet")));
    return sheet;
}

// One row of the surface table: a label shown by SCOPED_TRACE, and a factory whose returned widget
// the test compares with the top of the window's escape stack.
struct SurfaceCase
{
    const char *surface;
    // Opens the surface from `opener` and returns it.
    std::function<QWidget *(QWidget *opener, QWidget *window)> open;
};

// Each factory ignores the argument its surface does not need. Dialogs, pickers, the licence view
// and the modal sheet open from the opener; the persistent sheet and the drawer attach to the
// window.
const SurfaceCase kSurfaces[] = {
    {"dialog",
     [](QWidget *opener, QWidget *) -> QWidget * {
         return AlertDialog::open(opener, QStringLiteral("Title"), QStringLiteral("Text"),
                                  {QStringLiteral("Cancel"), QStringLiteral("OK")});
     }},
    {"date picker",
     [](QWidget *opener, QWidget *) -> QWidget * {
         return DatePickerDialog::open(opener, QDate(2024, 5, 17));
     }},
    {"time picker",
     [](QWidget *opener, QWidget *) -> QWidget * {
         return TimePickerDialog::open(opener, QTime(9, 30));
     }},
    {"licence view",
     [](QWidget *opener, QWidget *) -> QWidget * {
         return LicensePage::open(opener, QStringLiteral("Quillary"), QStringLiteral("1.0"));
     }},
    {"modal bottom sheet",
     [](QWidget *opener, QWidget *) -> QWidget * {
         return ModalBottomSheet::open(opener, sheetWithButton());
     }},
    {"persistent bottom sheet",
     [](QWidget *, QWidget *window) -> QWidget * {
         // The pointer returned is the BottomSheet handed in, not the host that show() makes, so
         // the test expects the escape stack to report the sheet itself.
         BottomSheet *sheet = sheetWithButton();
         PersistentBottomSheet::show(window, sheet);
         return sheet;
     }},
    {"modal drawer",
     [](QWidget *, QWidget *window) -> QWidget * {
         auto *drawer = new Drawer;
         drawer->contentLayout()->addWidget(new QPushButton(QStringLiteral("Inbox")));
         drawer->openOver(window);
         return drawer;
     }},
};

class EscapeOrder : public MaterialStyleTest
{
protected:
    // Builds a 700 by 600 window that is shown without appearing on screen and made active, so
    // focus changes and key clicks behave as in a real window. processEvents lets the show and
    // activation land before a test starts.
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(window.get());
        opener = new QPushButton(QStringLiteral("Open"), window.get());
        other = new QPushButton(QStringLiteral("Other"), window.get());
        // With top alignment and stretch 1 on `other`, both buttons sit at the top of the window.
        column->addWidget(opener, 0, Qt::AlignTop);
        column->addWidget(other, 1, Qt::AlignTop);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(700, 600);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Destroys the window and its child widgets before the base fixture tears down.
        window.reset();
        MaterialStyleTest::TearDown();
    }

    // Esc as the user presses it: to the control with the focus.
    void pressEscape()
    {
        // When nothing has the focus the key goes to the window, so keyClick is never given a null
        // widget.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), Qt::Key_Escape);
    }
    // Passes 600 to settle and then runs deferred deletes, so a surface that closes through
    // deleteLater is gone and its QPointer reads null afterwards.
    static void finish()
    {
        settle(600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A surface counts as shown only while it still exists and is visible; a deleted one reads as
    // not shown through the null QPointer.
    template<typename W> static bool isShown(const QPointer<W> &surface)
    {
        return surface && surface->isVisible();
    }

    // Owned here and reset in TearDown; the buttons are its children and go with it.
    std::unique_ptr<QWidget> window;
    QPushButton *opener = nullptr;
    QPushButton *other = nullptr;
};

TEST_F(EscapeOrder, EscClosesEachSurfaceAndGivesTheFocusBackToItsOpener)
{
    // Runs every row in the same window one after another. Each row ends by checking for an empty
    // escape stack, so the next row starts with nothing open.
    for (const SurfaceCase &c : kSurfaces) {
        SCOPED_TRACE(c.surface);
        // The focus goes to the opener before the surface opens, so there is a control for the
        // surface to hand the focus back to.
        opener->setFocus(Qt::TabFocusReason);
        // Held in a QPointer so a surface deleted on close reads as null instead of dangling.
        QPointer<QWidget> surface = c.open(opener, window.get());
        finish();
        ASSERT_TRUE(isShown(surface));
        // The surface just opened must be on top of the window's escape stack before Esc is
        // pressed.
        ASSERT_EQ(EscapeStack::top(window.get()), surface.data());
        pressEscape();
        finish();
        EXPECT_FALSE(isShown(surface));
        // This holds for the window-attached rows too, whose factories never see the opener. The
        // focus must come back to the control that had it when the surface opened.
        EXPECT_EQ(QApplication::focusWidget(), opener);
        EXPECT_EQ(EscapeStack::top(window.get()), nullptr);
    }
}

TEST_F(EscapeOrder, EscReachesTheSurfaceWhileAControlOutsideItHasTheFocus)
{
    // A persistent sheet leaves the page usable: Esc from a page control still closes it.
    opener->setFocus(Qt::TabFocusReason);
    BottomSheet *sheet = sheetWithButton();
    PersistentBottomSheet::show(window.get(), sheet);
    // The guard watches the sheet, not the host that show() creates.
    QPointer<QWidget> guard(sheet);
    finish();
    // Moving the focus after the sheet has opened puts Esc on a page control, outside the sheet.
    other->setFocus(Qt::TabFocusReason);
    pressEscape();
    finish();
    EXPECT_FALSE(isShown(guard));
    EXPECT_EQ(QApplication::focusWidget(), other) << "the focus stays where the user put it";
}

TEST_F(EscapeOrder, WithADialogOverASheetEscClosesTheDialogFirst)
{
    opener->setFocus(Qt::TabFocusReason);
    QPointer<ModalBottomSheet> modal = ModalBottomSheet::open(opener, sheetWithButton());
    finish();
    // Takes the first QPushButton found under the sheet, which then serves as the dialog's opener.
    auto *inSheet = modal->sheet()->findChild<QPushButton *>();
    ASSERT_NE(inSheet, nullptr);
    inSheet->setFocus(Qt::TabFocusReason);
    QPointer<AlertDialog> dialog = AlertDialog::open(inSheet, QStringLiteral("Sure?"), QString(),
                                                     {QStringLiteral("No"), QStringLiteral("Yes")});
    finish();
    ASSERT_TRUE(isShown(dialog));

    pressEscape();
    finish();
    EXPECT_FALSE(isShown(dialog));
    // Only the top surface closes; the modal sheet must still exist and be visible.
    EXPECT_TRUE(isShown(modal)) << "the sheet under the dialog stays open";
    EXPECT_EQ(QApplication::focusWidget(), inSheet);

    pressEscape();
    finish();
    EXPECT_FALSE(isShown(modal));
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(EscapeOrder, EscWithNothingOpenReachesTheFocusedControl)
{
    // Without an open surface the key goes on to the control (here a dialog-less window).
    int escapes = 0;
    // Event filter that counts Esc key presses reaching `other`. It returns false, so each press
    // still goes on to the button.
    struct Counter : QObject
    {
        int *count;
        explicit Counter(int *c)
            : count(c)
        { }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress
                && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                ++*count;
            return false;
        }
    } counter(&escapes);
    // Installed on the focused control itself, so the count rises only if the key reaches that
    // button.
    other->installEventFilter(&counter);
    other->setFocus(Qt::TabFocusReason);
    pressEscape();
    // No finish() is needed here, because QTest::keyClick delivers the press synchronously.
    EXPECT_EQ(escapes, 1);
    // Removed before `counter` goes out of scope at the end of the test body.
    other->removeEventFilter(&counter);
}

} // namespace
