// The page-number bar: which page is current, when previous and next act, that numbers can be
// reached and pressed with the keyboard, and that a narrow place takes its end padding first.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/pager/pager.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class PagerTest : public MaterialStyleTest
{
};

TEST_F(PagerTest, StepsThroughThePagesAndStopsAtTheEnds)
{
    Pager pager(5);
    showOffscreen(&pager, 480);
    QSignalSpy changes(&pager, &Pager::currentPageChanged);
    EXPECT_EQ(pager.currentPage(), 1);
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_TRUE(pager.nextButton()->isEnabled());
    EXPECT_TRUE(pager.numberButton(1)->isChecked());

    for (int i = 0; i < 4; ++i)
        pager.nextButton()->click();
    EXPECT_EQ(pager.currentPage(), 5);
    EXPECT_FALSE(pager.nextButton()->isEnabled());
    EXPECT_TRUE(pager.previousButton()->isEnabled());
    EXPECT_EQ(changes.size(), 4);
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(pager.numberButton(page)->isChecked(), page == 5) << page;

    pager.previousButton()->click();
    EXPECT_EQ(pager.currentPage(), 4);
}

TEST_F(PagerTest, ANumberBecomesCurrentByPointerOrKeyboard)
{
    Pager pager(5);
    showOffscreen(&pager, 480);
    QAbstractButton *three = pager.numberButton(3);
    click(three, three->rect().center());
    EXPECT_EQ(pager.currentPage(), 3);
    // Pressing the current number again keeps it current.
    click(three, three->rect().center());
    EXPECT_TRUE(three->isChecked());

    QAbstractButton *two = pager.numberButton(2);
    EXPECT_EQ(two->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    two->setFocus();
    key(two, Qt::Key_Space);
    EXPECT_EQ(pager.currentPage(), 2);
    EXPECT_FALSE(three->isChecked());

    pager.setCurrentPage(9);
    EXPECT_EQ(pager.currentPage(), 5);
    pager.setCurrentPage(0);
    EXPECT_EQ(pager.currentPage(), 1);
}

TEST_F(PagerTest, ANarrowPlaceTakesTheEndPaddingButKeepsEveryButtonWhole)
{
    Pager pager(5);
    showOffscreen(&pager, 480);
    const int full = pager.sizeHint().width();
    const int least = pager.minimumSizeHint().width();
    EXPECT_EQ(full - least, 2 * 16);
    // Roomy, padded 16; at the least width the buttons touch the ends; in between the padding
    // shrinks evenly.
    for (const auto &[width, pad] : {std::pair {full, 16}, {least, 0}, {least + 10, 5}}) {
        pager.resize(width, pager.height());
        QCoreApplication::processEvents();
        QList<QWidget *> buttons {pager.previousButton()};
        for (int page = 1; page <= 5; ++page)
            buttons << pager.numberButton(page);
        buttons << pager.nextButton();
        EXPECT_EQ(pager.previousButton()->x(), pad) << width;
        EXPECT_EQ(pager.width() - 1 - pager.nextButton()->geometry().right(), pad) << width;
        for (int i = 1; i < buttons.size(); ++i)
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right()) << width << " " << i;
        for (QWidget *button : buttons)
            EXPECT_EQ(button->width(), button->sizeHint().width()) << width;
    }
}

} // namespace
