// The project grid: eight cards whatever the page, the pager's limits, the card sizes by width,
// the truncated percentages, its height in a very short window, and the cards as Tab and
// assistive technology meet them.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/project/project_grid_card.h"
#include "ui/screens/project/project_grid_geometry.h"
#include "ui/screens/project/project_grid_view_screen.h"
#include "ui/screens/project/project_grid_widget.h"
#include "ui/screens/project/project_screen.h"
#include "ui/widgets/pager/pager.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <functional>

namespace {

// Adds nothing to ScreenTest. Each test opens its own ProjectGridViewScreen in a fresh off-screen
// window.
class ProjectGrid : public ScreenTest
{
};

TEST_F(ProjectGrid, PagerStepsToFiveWhileTheCardsStay)
{
    auto *screen = open<ProjectGridViewScreen>({1440, 900});
    ProjectGridWidget *grid = screen->grid();
    const QList<ProjectGridCard *> cards = grid->cards();
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(cards.first()->item().title, QStringLiteral("AI Analytics Dashboard"));
    EXPECT_EQ(cards.last()->item().title, QStringLiteral("Data Mining Toolkit"));
    Pager *pager = grid->pager();
    EXPECT_EQ(pager->pageCount(), 5);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_FALSE(pager->previousButton()->isEnabled());
    // Four clicks take the pager from page 1 to page 5, the last page, where "next" must be
    // disabled just as "previous" was on page 1.
    for (int i = 0; i < 4; ++i)
        pager->nextButton()->click();
    EXPECT_EQ(pager->currentPage(), 5);
    EXPECT_FALSE(pager->nextButton()->isEnabled());
    // QList equality compares the card pointers, so this holds only if paging kept the very same
    // card widgets rather than building new ones.
    EXPECT_EQ(grid->cards(), cards);
    for (ProjectGridCard *card : cards)
        EXPECT_TRUE(card->isVisible());
}

TEST_F(ProjectGrid, PercentagesAreTruncated)
{
    // These three values tell truncation from rounding: rounding would turn 0.29 into 29, while
    // truncation keeps 28.
    EXPECT_EQ(progressPercent(0.28), 28);
    EXPECT_EQ(progressPercent(0.29), 28); // 100 × 0.29 is just below 29
    EXPECT_EQ(progressPercent(0.65), 65);
    auto *screen = open<ProjectGridViewScreen>({1440, 900});
    // The label is looked up by its object name. The last card must show the truncated figure, 28.
    auto *percent = screen->grid()->cards().last()->findChild<QLabel *>("progressPercent");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->text(), QStringLiteral("28%"));
}

TEST_F(ProjectGrid, CardsKeepAtMost450WideAndTheirWindowsAspectRatio)
{
    struct Case
    {
        double width;
        double windowWidth;
        int columns;
        double ratio;
    };
    // Two cards of 450 and their gap take 916: one pixel more needs a third column.
    const Case cases[] = {{300, 390, 1, 1.0},  {450, 739, 1, 1.0},  {451, 740, 2, 1.1},
                          {916, 1399, 2, 1.1}, {917, 1400, 3, 1.3}, {1300, 1920, 3, 1.3}};
    for (const Case &c : cases) {
        // The geometry is checked first as pure arithmetic from the content width and the window
        // width, with no widgets involved.
        const auto g = ProjectGridGeometry::of(c.width, c.windowWidth);
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_LE(g.cardWidth, ProjectGridGeometry::kMaxCardWidth) << c.width;
        // The cards plus their 16-pixel gaps must fill the content width. At 917 wide with three
        // columns, each card is (917 − 2×16) / 3 = 295.
        EXPECT_NEAR(g.cardWidth * g.columns + 16 * (g.columns - 1), c.width, 0.01);
        // In these cases the aspect ratio steps with the window width: 1.0 up to 739, 1.1 from
        // 740, and 1.3 from 1400.
        EXPECT_NEAR(g.cardWidth / g.cardHeight, c.ratio, 1e-9) << c.width;
    }
    // Placed on the page: cards of one row share their top and sit 16 apart.
    auto *screen = open<ProjectGridViewScreen>({1440, 900});
    const QList<ProjectGridCard *> cards = screen->grid()->cards();
    EXPECT_EQ(cards[0]->y(), cards[1]->y());
    // QRect::right() is left + width − 1, so the gap is x1 − (right0 + 1). The tolerance of 1
    // allows for fractional card widths being rounded to whole pixels.
    EXPECT_NEAR(cards[1]->x() - cards[0]->geometry().right() - 1, 16, 1);
}

TEST_F(ProjectGrid, BothProjectPagesFitAPhoneWidthWithoutCuttingTheirContent)
{
    // 390 wide less the menu rail: the content must not be wider than the page shows.
    const std::function<QWidget *()> pages[] = {
        [] { return static_cast<QWidget *>(new ProjectGridViewScreen); },
        [] { return static_cast<QWidget *>(new ProjectScreen); },
    };
    // Each lambda builds a fresh page. Hosting it replaces the previous window, which destroys the
    // earlier page along with it.
    for (const auto &make : pages) {
        QWidget *screen = make();
        host(screen, {338, 844});
        auto *page = screen->findChild<QScrollArea *>();
        ASSERT_NE(page, nullptr);
        // A content widget wider than the scroll area's viewport would leave part of the page out
        // of sight.
        EXPECT_LE(page->widget()->width(), page->viewport()->width())
            << screen->metaObject()->className();
    }
    // There the ratio would make cards lower than their rows: they grow instead.
    auto *grid = open<ProjectGridViewScreen>({338, 844})->grid();
    // minimumSizeHint is the card's own smallest height for its content. No card may be laid out
    // shorter than that.
    for (ProjectGridCard *card : grid->cards())
        EXPECT_GE(card->height(), card->minimumSizeHint().height())
            << card->item().title.toStdString();
}

TEST_F(ProjectGrid, HeightNeverNegativeInAShortWindow)
{
    // Both heights are far below the usual 900. The grid must take exactly the height
    // componentHeight gives for the screen, and its inner area must never drop below zero.
    for (int windowHeight : {300, 100}) {
        auto *screen = open<ProjectGridViewScreen>({1440, windowHeight});
        EXPECT_EQ(screen->grid()->height(), componentHeight(screen->height())) << windowHeight;
        EXPECT_GE(screen->grid()->gridArea()->height(), 0);
    }
}

TEST_F(ProjectGrid, TabGoesThroughTheCardsWhichTheGridScrollsIntoView)
{
    auto *screen = open<ProjectGridViewScreen>({1440, 900});
    // Keyboard focus only moves inside the active window, so the off-screen host is made active
    // before any Tab is sent.
    QApplication::setActiveWindow(window());
    ProjectGridWidget *grid = screen->grid();
    // The scroll area itself must not accept Tab focus; otherwise Tab would stop on it between the
    // cards.
    EXPECT_FALSE(grid->gridArea()->focusPolicy() & Qt::TabFocus);
    const QList<ProjectGridCard *> cards = grid->cards();
    ProjectGridCard *last = cards.last();
    // This precondition makes the later check meaningful: the last card's bottom starts below the
    // viewport, so seeing it later proves the grid scrolled.
    ASSERT_GT(last->mapTo(grid->gridArea(), QPoint(0, last->height())).y(),
              grid->gridArea()->viewport()->height())
        << "the last card starts out of view";
    // Focus starts on the first card. Each Tab must then land on the next card in list order.
    cards.first()->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < cards.size(); ++i) {
        key(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), cards[i]) << i;
    }
    // The last card's bottom is mapped into viewport coordinates. It must now be inside the
    // viewport, because giving the card focus scrolled it into view.
    const int bottom = last->mapTo(grid->gridArea()->viewport(), QPoint(0, last->height())).y();
    EXPECT_LE(bottom, grid->gridArea()->viewport()->height());
    // The card is rendered while it still has focus, ring included, so it can be compared after
    // the focus moves on.
    const QImage lastRinged = render(last);
    key(QApplication::focusWidget(), Qt::Key_Tab); // on to the pager
    EXPECT_GT(pixelDifference(lastRinged, render(last)), 0.0); // the ring leaves with the focus
    EXPECT_TRUE(grid->pager()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(ProjectGrid, CardsAreDescribedListItemsOfTheProjectsList)
{
    auto *screen = open<ProjectGridViewScreen>({1440, 900});
    ProjectGridCard *card = screen->grid()->cards().first();
    // The card's accessible interface carries the project title as its name. Its description joins
    // the card's fields into one sentence-style text, and its parent is the list named "Projects".
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
    EXPECT_EQ(iface->role(), QAccessible::ListItem);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("AI Analytics Dashboard"));
    EXPECT_EQ(iface->text(QAccessible::Description),
              QStringLiteral("In Progress. Updated 5 minutes ago. Tasks 18 of 60. 15 Files. "
                             "5 Comments. Due 10 Jun, 2025. Assignees: 4. Progress 65%"));
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_EQ(iface->parent()->role(), QAccessible::List);
    EXPECT_EQ(iface->parent()->text(QAccessible::Name), QStringLiteral("Projects"));
}

} // namespace
