// Bottom sheets close by their handle (tap or drag) and, when modal, by a tap outside or Esc;
// persistent sheets leave the page usable. Snack bars last four seconds on the animation clock
// and close at once through their action; banners close through theirs.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"
#include "ui/widgets/surfaces/material_banner.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"
#include "ui/widgets/surfaces/persistent_bottom_sheet.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// Tests bottom sheets, snack bars and banners over one shown window that holds a single page
// button. The fixture drives a sheet's handle by pointer through pointerAt and dragHandle, and
// calls finish() after each close so QPointer guards read null once a widget is deleted. Modal
// sheets are checked for position, closing paths, snap-back on a short drag and focus trapping.
// Persistent sheets are checked for a usable page, replacement and the in-place showcase, and the
// clip setting through pixels of a rendered sheet. Snack bars are timed against
// SnackBar::kDurationMs, and banners are closed through their buttons.
class SheetTest : public MaterialStyleTest
{
protected:
    // A 600 by 500 window, shown off screen and made active, with the page button held at the top
    // so the space above a sheet is known to be page.
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(window.get());
        pageButton = new QPushButton(QStringLiteral("On the page"), window.get());
        column->addWidget(pageButton, 0, Qt::AlignTop);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(600, 500);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Destroys the window and whatever is still parented to it before the base fixture tears
        // down.
        window.reset();
        MaterialStyleTest::TearDown();
    }

    // Runs animations to their end and deletes what closed.
    static void finish()
    {
        settle(600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The pointer `dy` below where it pressed the handle, in the handle's coordinates (the
    // handle moves with the sheet).
    static QPoint pointerAt(BottomSheet *sheet, int dy)
    {
        // dragOffset is how far the sheet has already moved, so subtracting it keeps the pointer
        // fixed in the window while the handle moves under it. For example, with the sheet 10 down
        // and dy 20, the point lies 10 below the handle's centre.
        return sheet->handle()->rect().center() + QPoint(0, dy - qRound(sheet->dragOffset()));
    }

    // Drags the sheet's handle down by `dy` and lets go.
    static void dragHandle(BottomSheet *sheet, int dy)
    {
        QWidget *handle = sheet->handle();
        press(handle, pointerAt(sheet, 0));
        // Four moves of a quarter each: for dy 100 they fall at 25, 50, 75 and 100, so the sheet
        // follows in steps before the release at the full distance.
        for (int step = 1; step <= 4; ++step)
            move(handle, pointerAt(sheet, dy * step / 4));
        release(handle, pointerAt(sheet, dy));
    }

    std::unique_ptr<QWidget> window;
    QPushButton *pageButton = nullptr;
};

} // namespace

TEST_F(SheetTest, ModalSheetSlidesUpAndClosesByTappingOutside)
{
    QPointer<ModalBottomSheet> modal
        = ModalBottomSheet::open(pageButton, new BottomSheetModalShowcase());
    QSignalSpy closed(modal.data(), &ModalBottomSheet::closed);
    settle(300);
    BottomSheet *sheet = modal->sheet();
    // The sheet rests on the window's bottom edge, and QRect::bottom is the height minus one.
    EXPECT_EQ(sheet->geometry().bottom(), window->height() - 1);
    EXPECT_TRUE(sheet->isModal());
    // Presses on the sheet keep it open; the scrim above it closes it.
    click(sheet->body(), sheet->body()->rect().center());
    finish();
    ASSERT_FALSE(modal.isNull());
    // Clicked in the host's own coordinates, halfway across and 20 below its top, a point meant to
    // lie on the scrim above the sheet.
    click(modal, QPoint(window->width() / 2, 20));
    finish();
    // Exactly one closed signal, since the earlier press on the body emitted none.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(modal.isNull());
}

TEST_F(SheetTest, ModalSheetClosesByTheHandleAndByEscape)
{
    struct Case
    {
        const char *name;
        std::function<void(ModalBottomSheet *)> act;
    };
    // Each case runs against a freshly opened sheet, and its name labels the failure.
    const Case cases[] = {
        {"tap on the handle",
         [](ModalBottomSheet *m) {
             click(m->sheet()->handle(), QPoint(50, 16));
         }},
        {"Space on the handle",
         [](ModalBottomSheet *m) {
             key(m->sheet()->handle(), Qt::Key_Space);
         }},
        {"Escape",
         [](ModalBottomSheet *m) {
             // Esc is sent to the handle directly rather than to the focused widget.
             key(m->sheet()->handle(), Qt::Key_Escape);
         }},
        {"drag down by half its height",
         [](ModalBottomSheet *m) {
             // A drag of half the sheet's height must close it, while the 20 of the short-drag
             // test must not.
             dragHandle(m->sheet(), m->sheet()->height() / 2);
         }},
    };
    for (const Case &c : cases) {
        QPointer<ModalBottomSheet> modal
            = ModalBottomSheet::open(pageButton, new BottomSheetModalShowcase());
        settle(300);
        c.act(modal);
        finish();
        EXPECT_TRUE(modal.isNull()) << c.name;
    }
}

TEST_F(SheetTest, ShortDragSnapsBackAndFollowsThePointer)
{
    QPointer<ModalBottomSheet> modal
        = ModalBottomSheet::open(pageButton, new BottomSheetModalShowcase());
    settle(300);
    BottomSheet *sheet = modal->sheet();
    // The sheet's top at rest, after settle(300) has let it slide up.
    const int restingTop = sheet->y();
    QWidget *handle = sheet->handle();
    press(handle, pointerAt(sheet, 0));
    move(handle, pointerAt(sheet, 10));
    move(handle, pointerAt(sheet, 20));
    // Checked before release: while pressed, the sheet's top follows the pointer exactly, 20 down.
    EXPECT_EQ(sheet->y(), restingTop + 20);
    release(handle, pointerAt(sheet, 20));
    finish();
    ASSERT_FALSE(modal.isNull());
    // After release the sheet must return to its resting top and stay open.
    EXPECT_EQ(sheet->y(), restingTop);
}

TEST_F(SheetTest, ModalSheetKeepsFocusInsideAndReturnsItWhenClosed)
{
    pageButton->setFocus();
    QPointer<ModalBottomSheet> modal
        = ModalBottomSheet::open(pageButton, new BottomSheetModalShowcase());
    settle(300);
    // Opening moves the focus onto the sheet's handle.
    EXPECT_EQ(QApplication::focusWidget(), modal->sheet()->handle());
    // A Tab sent to the handle must land on a widget inside the modal host, not on the page button
    // behind it.
    key(modal->sheet()->handle(), Qt::Key_Tab);
    EXPECT_TRUE(modal->isAncestorOf(QApplication::focusWidget()));
    key(modal->sheet()->handle(), Qt::Key_Escape);
    finish();
    // Closing by Esc returns the focus to pageButton, the opener passed to open().
    EXPECT_EQ(QApplication::focusWidget(), pageButton);
}

TEST_F(SheetTest, PersistentSheetLeavesThePageUsableAndClosesByItsHandle)
{
    QPointer<PersistentBottomSheet> host
        = PersistentBottomSheet::show(window.get(), new BottomSheetShowcase());
    settle(300);
    QPointer<BottomSheet> sheet = host->sheet();
    EXPECT_FALSE(sheet->isModal());
    EXPECT_EQ(sheet->geometry().bottom(), window->height() - 1);
    // No scrim: what is above the sheet is the page.
    EXPECT_EQ(window->childAt(pageButton->geometry().center()), pageButton);
    // The page button still takes clicks while the sheet is shown.
    QSignalSpy pressed(pageButton, &QPushButton::clicked);
    click(pageButton, pageButton->rect().center());
    EXPECT_EQ(pressed.count(), 1);
    // Dragging by the full height closes the persistent sheet, and finish() then deletes both the
    // host and the sheet.
    dragHandle(sheet, sheet->height());
    finish();
    EXPECT_TRUE(host.isNull());
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(SheetTest, NewPersistentSheetReplacesTheShownOne)
{
    QPointer<PersistentBottomSheet> first
        = PersistentBottomSheet::show(window.get(), new BottomSheetShowcase());
    settle(300);
    // Showing a second sheet on the same window takes the place of the first: the first host is
    // deleted and of() reports the second.
    PersistentBottomSheet *second
        = PersistentBottomSheet::show(window.get(), new BottomSheetShowcase());
    finish();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(PersistentBottomSheet::of(window.get()), second);
}

TEST_F(SheetTest, InPlaceSheetIgnoresItsHandle)
{
    // Built directly in the window, with no modal or persistent host around it.
    BottomSheetShowcase sheet(window.get());
    sheet.setGeometry(0, 0, 400, sheet.sizeHint().height());
    sheet.show();
    // The size hint is the showcase's height plus shadow room above and below.
    EXPECT_EQ(sheet.sizeHint().height(),
              BottomSheetShowcase::kHeight + 2 * BottomSheet::kShadowRoom);
    // Without a host, the handle takes neither focus nor mouse presses, so it cannot close
    // anything.
    EXPECT_EQ(sheet.handle()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(sheet.handle()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(SheetTest, ClipBehaviourCutsContentAtTheRoundedCorners)
{
    // A radius of 40 puts the pixel 2 in from the surface's top-left corner outside the rounded
    // edge: its distance from the arc's centre is about 53.7, which is more than 40.
    settings.set("bottomSheetBorderRadius", "40");
    for (const char *clip : {"none", "hardEdge"}) {
        settings.set("bottomSheetClipBehavior", clip);
        // install() applies the settings just set, so each pass builds its sheet under the current
        // clip.
        install();
        BottomSheet sheet;
        auto *fill = new QWidget(sheet.body());
        // A red child filling the body paints into the corner unless the clip cuts it away.
        fill->setAutoFillBackground(true);
        QPalette p = fill->palette();
        p.setColor(QPalette::Window, Qt::red);
        fill->setPalette(p);
        sheet.contentLayout()->addWidget(fill);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.resize(300, 200);
        sheet.show();
        QCoreApplication::processEvents();
        const QImage image = render(&sheet);
        const QPoint corner = sheet.surfaceRect().topLeft().toPoint() + QPoint(2, 2);
        const bool red = image.pixelColor(corner) == QColor(Qt::red);
        // The corner pixel must be red only with clip "none"; "hardEdge" must cut it away.
        EXPECT_EQ(red, QByteArray(clip) == "none") << clip;
    }
}

TEST_F(SheetTest, SnackBarLastsFourSecondsOnTheAnimationClock)
{
    QPointer<SnackBar> bar = SnackBar::showOn(pageButton, QStringLiteral("A floating SnackBar"),
                                              QStringLiteral("Undo"));
    QSignalSpy dismissed(bar.data(), &SnackBar::dismissed);
    // With 200 still left of the duration, the bar must still be showing and not yet closing.
    settle(SnackBar::kDurationMs - 200);
    ASSERT_FALSE(bar.isNull());
    EXPECT_FALSE(bar->isClosing());
    EXPECT_TRUE(bar->isVisible());
    // Floating: inside the window, 16 from its bottom edge (shadow room aside).
    EXPECT_LT(bar->geometry().bottom(), window->height() - 1);
    // 400 more passes the duration by 200, so dismissed has fired exactly once.
    settle(400);
    EXPECT_EQ(dismissed.count(), 1);
    finish();
    EXPECT_TRUE(bar.isNull());
}

TEST_F(SheetTest, SnackBarActionClosesItAtOnce)
{
    QPointer<SnackBar> bar = SnackBar::showOn(pageButton, QStringLiteral("A floating SnackBar"),
                                              QStringLiteral("Undo"));
    // Lets the bar appear before its action is clicked.
    settle(200);
    QSignalSpy action(bar.data(), &SnackBar::actionTriggered);
    ASSERT_NE(bar->actionButton(), nullptr);
    EXPECT_EQ(bar->actionButton()->text(), QStringLiteral("Undo"));
    click(bar->actionButton(), bar->actionButton()->rect().center());
    EXPECT_EQ(action.count(), 1);
    // Closing starts on the click itself, with no timer involved, and finish() completes it.
    EXPECT_TRUE(bar->isClosing());
    finish();
    EXPECT_TRUE(bar.isNull());
}

TEST_F(SheetTest, NewSnackBarReplacesTheShownOneAndFixedSpansTheWidth)
{
    QPointer<SnackBar> first = SnackBar::showOn(pageButton, QStringLiteral("A floating SnackBar"));
    settle(200);
    // An empty action text leaves the fixed bar without an action button.
    SnackBar *fixed = SnackBar::showOn(pageButton, QStringLiteral("A fixed SnackBar"), QString(),
                                       SnackBar::Behavior::fixed);
    settle(300);
    // The first bar may already be deleted or may still be animating out; either counts as
    // replaced.
    EXPECT_TRUE(first.isNull() || first->isClosing());
    EXPECT_EQ(SnackBar::of(window.get()), fixed);
    EXPECT_EQ(fixed->actionButton(), nullptr);
    // A fixed bar spans the window from edge to edge and rests on its bottom.
    EXPECT_LE(fixed->geometry().left(), 0);
    EXPECT_GE(fixed->geometry().right(), window->width() - 1);
    EXPECT_EQ(fixed->geometry().bottom(), window->height() - 1);
}

TEST_F(SheetTest, BannerClosesThroughItsActions)
{
    QPointer<MaterialBanner> banner
        = MaterialBanner::showOn(window.get(), QStringLiteral("A MaterialBanner with two actions"),
                                 {QStringLiteral("Open"), QStringLiteral("OK")});
    QSignalSpy action(banner.data(), &MaterialBanner::actionTriggered);
    // processEvents lets the banner lay itself out before its geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(banner->geometry().top(), 0);
    EXPECT_EQ(banner->width(), window->width());
    ASSERT_EQ(banner->actionButtons().size(), 2);
    // Clicks the second of the two actions, so the signal carries index 1.
    banner->actionButtons().at(1)->click();
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0).at(0).toInt(), 1);
    // Running deferred deletes is enough to remove the banner right after the click, with no
    // animation time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(banner.isNull());
}
