// The project board: moving a task by identity (two tasks with equal fields stay apart), drops
// on a task's own column, the counts in the column headers, a drag run through QDrag's MIME
// data (the drag run by a test runner in place of the platform's loop), keyboard moves, and heights
// in a very short window.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/project/project_board_moves.h"
#include "ui/screens/project/project_board_screen.h"
#include "ui/screens/project/project_column.h"
#include "ui/screens/project/project_screen.h"
#include "ui/screens/project/task_card.h"
#include "ui/screens/project/task_mime_data.h"
#include "ui/style/app_assets.h"
#include "ui/widgets/drag/drag_launcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPointer>

namespace {

// Titles in column order, duplicates kept, so a title shared by twin tasks can be counted.
QStringList titles(const ProjectColumnData &column)
{
    QStringList list;
    for (const ProjectTaskPtr &task : column.tasks)
        list << task->title;
    return list;
}

class ProjectBoard : public ScreenTest
{
protected:
    // Keeps the screen so that tests can compare the board's height with the screen's.
    ProjectBoardScreen *openBoard(QSize size = {1440, 900})
    {
        screen = open<ProjectScreen>(size);
        return screen->board();
    }
    // Returns the first task with that title in the column whose data title matches, or null when
    // there is none.
    static ProjectTaskPtr find(const ProjectBoardScreen *board, const QString &column,
                               const QString &title)
    {
        for (const ProjectColumnData &c : board->columns()) {
            if (c.title != column)
                continue;
            for (const ProjectTaskPtr &task : c.tasks) {
                if (task->title == title)
                    return task;
            }
        }
        return nullptr;
    }
    // Header texts in the order of the column widgets, each one with its task count in brackets.
    QStringList headers(const ProjectBoardScreen *board) const
    {
        QStringList list;
        for (ProjectColumn *column : board->columnWidgets())
            list << column->headerText();
        return list;
    }

    // Null until openBoard has been called.
    ProjectScreen *screen = nullptr;
};

TEST_F(ProjectBoard, StartsWithFourColumnsCountedInTheirHeaders)
{
    ProjectBoardScreen *board = openBoard();
    // The starting counts are 3, 4, 2 and 2; every column has the same width of 300.
    EXPECT_EQ(headers(board),
              QStringList({"To Do (3)", "In Progress (4)", "In Review (2)", "Done (2)"}));
    for (ProjectColumn *column : board->columnWidgets())
        EXPECT_EQ(column->width(), 300);
}

TEST_F(ProjectBoard, AssigneesArePicturesOfTheAssetSet)
{
    // A name outside the set would quietly draw the placeholder instead of the avatar.
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(AppAssets::exists(avatars({n}).constFirst().avatar)) << n;
    // Beyond the numbered set, every assignee of every starting task must name an existing asset.
    ProjectBoardScreen *board = openBoard();
    for (const ProjectColumnData &column : board->columns()) {
        for (const ProjectTaskPtr &task : column.tasks) {
            for (const Assignee &assignee : task->assignees)
                EXPECT_TRUE(AppAssets::exists(assignee.avatar)) << task->title.toStdString();
        }
    }
}

TEST_F(ProjectBoard, ADroppedTaskMovesToTheEndOfItsNewColumn)
{
    ProjectBoardScreen *board = openBoard();
    const ProjectTaskPtr uiux = find(board, "To Do", "UI/UX");
    ASSERT_TRUE(uiux);
    // Calls the drop handler directly, with no drag involved; processing events afterwards lets
    // the column widgets catch up before they are checked.
    board->_onTaskDropped(uiux, QStringLiteral("Done"));
    QCoreApplication::processEvents();
    // One task has moved: To Do goes from 3 to 2 and Done from 2 to 3, while the other counts
    // stay.
    EXPECT_EQ(headers(board),
              QStringList({"To Do (2)", "In Progress (4)", "In Review (2)", "Done (3)"}));
    // Index 3 is Done; the dropped task becomes its last entry, and Done's last card shows that
    // same task.
    EXPECT_EQ(board->columns()[3].tasks.last(), uiux);
    EXPECT_EQ(board->columnWidget("Done")->cards().last()->task(), uiux);
    EXPECT_EQ(board->columnWidget("To Do")->cards().size(), 2);
}

TEST_F(ProjectBoard, ADropOnItsOwnColumnChangesNothing)
{
    ProjectBoardScreen *board = openBoard();
    const QStringList before = titles(board->columns()[1]);
    const ProjectTaskPtr first = board->columns()[1].tasks.first();
    // A drop on the task's own column must not send it to the end: the first task stays first and
    // the count stays 4.
    board->_onTaskDropped(first, QStringLiteral("In Progress"));
    EXPECT_EQ(titles(board->columns()[1]), before);
    EXPECT_EQ(board->columns()[1].tasks.first(), first);
    EXPECT_EQ(headers(board)[1], QStringLiteral("In Progress (4)"));
}

TEST_F(ProjectBoard, MovesTheVeryTaskAndNotItsTwin)
{
    ProjectBoardScreen *board = openBoard();
    // Two different tasks share the title "AI Analytics Dashboard", one in To Do and one in In
    // Review; the pointer check proves they are distinct objects.
    const ProjectTaskPtr toDoTwin = find(board, "To Do", "AI Analytics Dashboard");
    const ProjectTaskPtr reviewed = find(board, "In Review", "AI Analytics Dashboard");
    ASSERT_TRUE(toDoTwin && reviewed);
    ASSERT_NE(toDoTwin, reviewed);
    // Only the reviewed twin moves: it is appended to To Do, the To Do twin stays first, and In
    // Review keeps only its other task.
    board->_onTaskDropped(reviewed, QStringLiteral("To Do"));
    const QList<ProjectTaskPtr> &toDo = board->columns()[0].tasks;
    ASSERT_EQ(toDo.size(), 4);
    EXPECT_EQ(toDo.first(), toDoTwin);
    EXPECT_EQ(toDo.last(), reviewed);
    EXPECT_EQ(titles(board->columns()[0]).count("AI Analytics Dashboard"), 2);
    EXPECT_EQ(titles(board->columns()[2]), QStringList({"Marketing Landing Page Redesign"}));

    // Dropping the twin of To Do on To Do again is a drop on its own column.
    board->_onTaskDropped(toDoTwin, QStringLiteral("To Do"));
    EXPECT_EQ(board->columns()[0].tasks.first(), toDoTwin);
}

TEST_F(ProjectBoard, MovesKnowNothingOfUnknownTasksOrColumns)
{
    // A bare two-column board, outside any screen; the stranger is a copy of A's task with equal
    // fields but a different pointer.
    QList<ProjectColumnData> columns {{"A", {std::make_shared<const ProjectTask>()}}, {"B", {}}};
    const auto stranger = std::make_shared<const ProjectTask>(*columns[0].tasks.first());
    // moveTask finds tasks by pointer, so the equal copy is unknown and nothing moves.
    EXPECT_FALSE(moveTask(columns, stranger, "B"));
    // A missing target column fails before the task is taken out of A, so A still holds it.
    EXPECT_FALSE(moveTask(columns, columns[0].tasks.first(), "C"));
    EXPECT_EQ(columns[0].tasks.size(), 1); // not lost on the way to a missing column
    // Only the real pointer and an existing column succeed, leaving A empty.
    EXPECT_TRUE(moveTask(columns, columns[0].tasks.first(), "B"));
    EXPECT_TRUE(columns[0].tasks.isEmpty());
}

TEST_F(ProjectBoard, ACardDragCarriesItsTaskAndHighlightsTheColumnBelow)
{
    ProjectBoardScreen *board = openBoard();
    ProjectColumn *done = board->columnWidget("Done");
    QPointer<TaskCard> card = board->columnWidget("To Do")->cards().at(2); // UI/UX
    const ProjectTaskPtr task = card->task();
    // The drop rebuilds the columns and retires the dragged card: measure it beforehand.
    const qreal scale = qreal(TaskCard::kDragWidth) / card->width();
    const QPoint grab(40, 30);
    const QPoint target = done->rect().center();

    bool highlightedWhileOver = false;
    bool highlightedAfterLeave = true;
    qreal sourceOpacity = 1;
    QSizeF copySize;
    QPoint hotSpot;
    ProjectTaskPtr carried;
    // The runner replaces the platform's drag loop: inside it the test reads what the drag
    // carries, passes over In Review and leaves it, then enters, moves over and drops on Done.
    // setRunner returns the previous runner, which is restored afterwards.
    auto previous = DragLauncher::setRunner([&](QDrag *drag, Qt::DropActions actions) {
        carried = TaskMimeData::taskOf(drag->mimeData());
        EXPECT_TRUE(drag->mimeData()->hasFormat(QString::fromLatin1(TaskMimeData::kMimeType)));
        copySize = drag->pixmap().deviceIndependentSize();
        hotSpot = drag->hotSpot();
        // The source card's opacity is read during the drag, while its fade effect is still in
        // place.
        if (auto *fade = qobject_cast<QGraphicsOpacityEffect *>(card->graphicsEffect()))
            sourceOpacity = fade->opacity();
        // Over To Do's neighbour and away again, then over Done and dropped.
        ProjectColumn *review = board->columnWidget("In Review");
        QDragEnterEvent pass(review->rect().center(), actions, drag->mimeData(), Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(review, &pass);
        QDragLeaveEvent away;
        QCoreApplication::sendEvent(review, &away);
        // Leaving a column must clear the highlight that entering it set.
        highlightedAfterLeave = review->isHighlighted();
        QDragEnterEvent enter(target, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(done, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDragMoveEvent over(target + QPoint(0, 20), actions, drag->mimeData(), Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(done, &over);
        EXPECT_TRUE(over.isAccepted());
        highlightedWhileOver = done->isHighlighted();
        QDropEvent drop(target, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(done, &drop);
        EXPECT_TRUE(drop.isAccepted());
        return Qt::MoveAction;
    });
    // Press and move straight on the card (it may lie under the column's scrolled edge).
    press(card, grab);
    move(card, grab + QPoint(30, 30));
    DragLauncher::setRunner(previous);
    QCoreApplication::processEvents();

    EXPECT_EQ(carried, task);
    EXPECT_NEAR(copySize.width(), TaskCard::kDragWidth, 1.0);
    EXPECT_NEAR(hotSpot.x(), grab.x() * scale, 1.5);
    EXPECT_DOUBLE_EQ(sourceOpacity, 0.5);
    EXPECT_TRUE(highlightedWhileOver);
    EXPECT_FALSE(highlightedAfterLeave);
    // After the drop, Done is no longer highlighted and holds the task as its last entry.
    EXPECT_FALSE(done->isHighlighted());
    EXPECT_EQ(board->columns()[3].tasks.last(), task);
    EXPECT_EQ(headers(board),
              QStringList({"To Do (2)", "In Progress (4)", "In Review (2)", "Done (3)"}));
}

TEST_F(ProjectBoard, ADragDroppedNowhereLeavesTheCardWholeAndInPlace)
{
    ProjectBoardScreen *board = openBoard();
    TaskCard *card = board->columnWidget("In Review")->cards().first();
    const ProjectTaskPtr task = card->task();
    bool draggingDuringRun = false;
    // A drop nowhere: the runner reports IgnoreAction after noting that the card was marked as
    // dragging during the run.
    auto previous = DragLauncher::setRunner([&](QDrag *, Qt::DropActions) {
        draggingDuringRun = card->isDragging();
        return Qt::IgnoreAction;
    });
    press(card, {20, 20});
    move(card, {60, 60});
    DragLauncher::setRunner(previous);
    QCoreApplication::processEvents();

    EXPECT_TRUE(draggingDuringRun);
    EXPECT_FALSE(card->isDragging());
    EXPECT_EQ(card->graphicsEffect(), nullptr); // back to full opacity
    // The same card widget stays first in In Review and the task stays first in the data, so an
    // ignored drag neither moves nor rebuilds anything.
    EXPECT_EQ(board->columnWidget("In Review")->cards().first(), card);
    EXPECT_EQ(board->columns()[2].tasks.first(), task);
}

TEST_F(ProjectBoard, ColumnsRefuseDropsThatCarryNoTask)
{
    ProjectBoardScreen *board = openBoard();
    ProjectColumn *done = board->columnWidget("Done");
    QMimeData text;
    text.setText(QStringLiteral("UI/UX"));
    // The right type without a task record (another program's drag) is refused too.
    QMimeData forged;
    forged.setData(QString::fromLatin1(TaskMimeData::kMimeType), "UI/UX");
    // Both kinds must be refused at the enter, with no highlight shown, and at the drop, so Done's
    // count stays 2.
    for (QMimeData *mime : {&text, &forged}) {
        QDragEnterEvent enter(done->rect().center(), Qt::MoveAction, mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(done, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(done->isHighlighted());
        QDropEvent drop(done->rect().center(), Qt::MoveAction, mime, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(done, &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    EXPECT_EQ(headers(board)[3], QStringLiteral("Done (2)"));
}

TEST_F(ProjectBoard, TheKeyboardMovesTheFocusedTaskBetweenColumns)
{
    ProjectBoardScreen *board = openBoard();
    // Keys go where the focus is, as for a user at an active window.
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(window()->isActiveWindow());
    auto focused = [] {
        return QApplication::focusWidget();
    };
    TaskCard *card = board->columnWidget("To Do")->cards().at(2);
    const ProjectTaskPtr task = card->task();
    // Default focus reason here; the task is To Do's last card, at row 2.
    card->setFocus();
    ASSERT_EQ(focused(), card);
    key(focused(), Qt::Key_Right, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(board->columns()[1].tasks.last(), task);
    // cardOf finds the widget now showing the task, which may be a different widget from the one
    // that had the focus.
    TaskCard *moved = board->columnWidget("In Progress")->cardOf(task);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(focused(), moved); // the focus follows the task

    key(focused(), Qt::Key_Left, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(board->columns()[0].tasks.last(), task);
    TaskCard *back = board->columnWidget("To Do")->cardOf(task);
    EXPECT_EQ(focused(), back);

    // Nothing lies before the first column; a plain arrow moves nothing.
    key(back, Qt::Key_Left, Qt::ControlModifier);
    key(back, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(board->columns()[0].tasks.last(), task);

    // In a right-to-left layout the columns run leftwards: left is the next one.
    back->setLayoutDirection(Qt::RightToLeft);
    key(back, Qt::Key_Left, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(board->columns()[1].tasks.last(), task);
}

TEST_F(ProjectBoard, AKeyboardMoveInAnInactiveWindowKeepsTheTaskForTheReturn)
{
    // The window gets the focus back on the moved task when it is activated again.
    ProjectBoardScreen *board = openBoard();
    // No window is made active here, yet the move must still take place and the window must
    // remember the moved task's card as its focus widget.
    TaskCard *card = board->columnWidget("In Review")->cards().first();
    const ProjectTaskPtr task = card->task();
    card->setFocus();
    key(card, Qt::Key_Right, Qt::ControlModifier);
    // Pending deferred deletions run first, so the focus widget is read after any widget scheduled
    // for deletion by the move is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(board->columns()[3].tasks.last(), task);
    EXPECT_EQ(window()->focusWidget(), board->columnWidget("Done")->cardOf(task));
}

TEST_F(ProjectBoard, HeightsStayAtOrAboveZeroInVeryShortWindows)
{
    // The pairs follow the available height minus 120, clamped at zero: 900 gives 780, 121 gives
    // 1, and 120 or less gives 0.
    const std::pair<int, int> heights[] = {{900, 780}, {121, 1}, {120, 0}, {50, 0}, {0, 0}};
    for (const auto &[available, component] : heights)
        EXPECT_EQ(componentHeight(available), component) << available;

    // Real windows this short must size the board from the screen's height by the same rule and
    // leave no column with a negative height.
    for (int windowHeight : {300, 100}) {
        ProjectBoardScreen *board = openBoard({1440, windowHeight});
        EXPECT_EQ(board->height(), componentHeight(screen->height())) << windowHeight;
        EXPECT_GE(board->height(), 0);
        for (ProjectColumn *column : board->columnWidgets())
            EXPECT_GE(column->height(), 0);
    }
}

} // namespace
