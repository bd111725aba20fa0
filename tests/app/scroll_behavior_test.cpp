/*
 * Checks that AppScrollBehavior, once installed, turns on drag scrolling for a plain list shown in
 * a window, but not for a text editor or for a list that allows item dragging. It also checks that
 * pressing the mouse and moving it up over a long list's viewport scrolls that list.
 */
#include "ui/widgets/app_scroll_behavior.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(AppScrollBehavior, ScrollAreasGetDragScrollingWhenShownButEditorsDoNot)
{
    AppScrollBehavior::install();
    QWidget window;
    auto *list = new QListWidget(&window);
    auto *editor = new QTextEdit(&window);
    auto *dragList = new QListWidget(&window);
    dragList->setDragEnabled(true);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(AppScrollBehavior::isEnabled(list));
    EXPECT_FALSE(AppScrollBehavior::isEnabled(editor));
    EXPECT_FALSE(AppScrollBehavior::isEnabled(dragList));
}

TEST(AppScrollBehavior, DraggingAListWithTheMouseScrollsIt)
{
    AppScrollBehavior::install();
    QListWidget list;
    for (int i = 0; i < 200; ++i)
        list.addItem(QStringLiteral("Row %1").arg(i));
    list.resize(300, 300);
    list.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(AppScrollBehavior::isEnabled(&list));

    QWidget *viewport = list.viewport();
    QPoint at(150, 250);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // Twenty moves of 10 pixels carry the pointer from y 250 up to y 50. That is 200 pixels across
    // a 300-pixel list. Each event is sent straight to the viewport with the left button held, so
    // it arrives as a drag.
    for (int step = 0; step < 20; ++step) {
        at.ry() -= 10;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::qWait(10);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    // The pause after release gives the scroll time to take effect before the scroll bar's value
    // is read.
    QTest::qWait(300);
    EXPECT_GT(list.verticalScrollBar()->value(), 0);
}
