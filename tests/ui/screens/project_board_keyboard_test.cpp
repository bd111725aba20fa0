// The project board with the keyboard and assistive technology: Ctrl and an arrow move the
// focused task between columns and within its column (mirrored sideways in a right-to-left
// layout), the focus stays on the task and a screen reader is told where it went; arrows alone
// move the focus; Tab follows the cards in their order after a move; cards are named list items
// with one action per possible move, and the add buttons are named by the column they add to;
// the focus ring shows for the keyboard only.

#include "core/localization.h"
#include "tests/ui/accessibility_events.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/project/project_board_moves.h"
#include "ui/screens/project/project_board_screen.h"
#include "ui/screens/project/project_column.h"
#include "ui/screens/project/project_screen.h"
#include "ui/screens/project/task_card.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QToolButton>
#include <optional>

namespace {

// A place on the board: a column title as the tests spell it and a zero-based row within that
// column, used both for where a card is expected and for where a task was found.
struct Place
{
    // The column title; placeOfTask leaves it empty when the task lies in no column.
    const char *column;
    int row;
};

// The fixture reopens the project screen in each test, optionally in another language, and records
// the accessibility events the board sends while the test runs.
class ProjectBoardKeyboard : public ScreenTest
{
protected:
    // ScreenTest's own setup runs first, and the recorder is made only after it, so events from
    // the rest of the test are caught.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Accessibility on, as with a screen reader listening: the board tells it of moves.
        recorder.emplace();
    }
    // The recorder is reset before ScreenTest's own teardown, and the locale goes back to English
    // last, so a test opened in Arabic or Spanish does not carry its language into the next test.
    void TearDown() override
    {
        recorder.reset();
        ScreenTest::TearDown();
        Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
    }

    // The locale is set before the screen opens so that the screen is built in that language; a
    // right-to-left locale also turns the whole window right to left, which mirrors the board's
    // columns and the meaning of Left and Right.
    ProjectBoardScreen *openBoard(const char *language = "en")
    {
        Localization::instance().setLocale(LocaleCode::fromName(QString::fromLatin1(language)));
        auto *screen = open<ProjectScreen>({1440, 900});
        if (Localization::instance().isRightToLeft())
            window()->setLayoutDirection(Qt::RightToLeft);
        // Keys go where the focus is, as for a user at an active window.
        QApplication::setActiveWindow(window());
        return screen->board();
    }
    // Returns null for an unknown column title or a row at or past the column's card count, so a
    // bad case fails on the ASSERT_NE instead of crashing.
    static TaskCard *cardAt(ProjectBoardScreen *board, Place place)
    {
        ProjectColumn *column = board->columnWidget(QString::fromLatin1(place.column));
        return column && place.row < column->cards().size() ? column->cards().at(place.row)
                                                            : nullptr;
    }
    // The names table must follow the order of board->columns(): placeOf gives the column's index,
    // for example 1, which maps to "In Progress", and a negative index yields an empty column
    // name.
    static Place placeOfTask(ProjectBoardScreen *board, const ProjectTaskPtr &task)
    {
        static const char *const names[] = {"To Do", "In Progress", "In Review", "Done"};
        const TaskPlace p = placeOf(board->columns(), task);
        return {p.column >= 0 ? names[p.column] : "", p.row};
    }
    // Copies the task pointers of each column in order; two snapshots compare equal only if no
    // task changed column or row, judged by identity rather than by fields.
    static QList<QList<ProjectTaskPtr>> snapshot(ProjectBoardScreen *board)
    {
        QList<QList<ProjectTaskPtr>> tasks;
        for (const ProjectColumnData &c : board->columns())
            tasks << c.tasks;
        return tasks;
    }
    // Leaves only the move actions, in the order the card reports them, by dropping the generic
    // set-focus action that is not a move.
    static QStringList moveNames(TaskCard *card)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
        QStringList names = iface->actionInterface()->actionNames();
        names.removeAll(QAccessibleActionInterface::setFocusAction());
        return names;
    }

    // What assistive technology was told: each description change with the text it carried.
    std::vector<AccessibilityEventRecorder::Event> notices() const
    {
        return recorder->eventsOf(QAccessible::DescriptionChanged);
    }

    // Optional so that it can be built in SetUp and destroyed in TearDown, around ScreenTest's own
    // setup and teardown.
    std::optional<AccessibilityEventRecorder> recorder;
};

TEST_F(ProjectBoardKeyboard, CtrlAndAnArrowMoveTheTaskAndTheFocusAndTellWhereItWent)
{
    struct Case
    {
        const char *language;
        Place from;
        int key;
        Place to; // equal to `from` when nothing may move
        const char *announced; // empty when nothing moved
    };
    // Worked case: To Do has 3 cards and In Progress has 4, so To Do row 2 with Ctrl+Right is
    // appended as In Progress row 4, announced one-based as "5 of 5". In Arabic, Left means the
    // next column, so the same move uses Qt::Key_Left.
    const Case cases[] = {
        // Between columns, to the end as a drop puts it.
        {"en", {"To Do", 2}, Qt::Key_Right, {"In Progress", 4}, "Moved to In Progress, 5 of 5"},
        {"en", {"In Progress", 0}, Qt::Key_Left, {"To Do", 3}, "Moved to To Do, 4 of 4"},
        {"en", {"To Do", 0}, Qt::Key_Left, {"To Do", 0}, ""},
        {"en", {"Done", 1}, Qt::Key_Right, {"Done", 1}, ""},
        // Within a column.
        {"en", {"In Progress", 1}, Qt::Key_Up, {"In Progress", 0}, "Moved to In Progress, 1 of 4"},
        {"en",
         {"In Progress", 1},
         Qt::Key_Down,
         {"In Progress", 2},
         "Moved to In Progress, 3 of 4"},
        {"en", {"In Progress", 0}, Qt::Key_Up, {"In Progress", 0}, ""},
        {"en", {"In Progress", 3}, Qt::Key_Down, {"In Progress", 3}, ""},
        // Right to left: the columns run leftwards, up and down stay.
        {"ar", {"To Do", 2}, Qt::Key_Left, {"In Progress", 4}, "نُقلت إلى In Progress، 5 من 5"},
        {"ar", {"In Review", 1}, Qt::Key_Right, {"In Progress", 4}, "نُقلت إلى In Progress، 5 من 5"},
        {"ar", {"To Do", 0}, Qt::Key_Right, {"To Do", 0}, ""},
        {"ar", {"Done", 0}, Qt::Key_Left, {"Done", 0}, ""},
        {"ar", {"In Progress", 2}, Qt::Key_Up, {"In Progress", 1}, "نُقلت إلى In Progress، 2 من 4"},
    };
    // The announcements can only be checked with accessibility active, so the whole table is
    // skipped when the platform refuses it.
    if (!recorder->isActive())
        GTEST_SKIP() << "the platform does not let accessibility be switched on";
    for (const Case &c : cases) {
        const std::string label = std::string(c.language) + " " + c.from.column + " "
            + std::to_string(c.from.row) + " key " + std::to_string(c.key);
        // Every case opens a fresh board, so a move made in one case never shifts the places used
        // in the next.
        ProjectBoardScreen *board = openBoard(c.language);
        TaskCard *card = cardAt(board, c.from);
        ASSERT_NE(card, nullptr) << label;
        const ProjectTaskPtr task = card->task();
        const auto before = snapshot(board);
        // The focus is given with a keyboard reason, as a user tabbing in would give it; the
        // recorder is cleared only afterwards, so events raised by opening and focusing are not
        // counted.
        card->setFocus(Qt::TabFocusReason);
        recorder->clear();

        key(card, c.key, Qt::ControlModifier);
        QCoreApplication::processEvents();

        const Place now = placeOfTask(board, task);
        EXPECT_STREQ(now.column, c.to.column) << label;
        EXPECT_EQ(now.row, c.to.row) << label;
        // The focus must rest on a card showing the same task, and that card must be the one now
        // at the target place, not the widget that had the focus before.
        TaskCard *focused = qobject_cast<TaskCard *>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr) << label;
        EXPECT_EQ(focused->task(), task) << label; // the focus stays with the task
        EXPECT_EQ(focused, cardAt(board, c.to)) << label;
        // Scrolled into view in its column and on the page.
        EXPECT_EQ(focused->visibleRegion().boundingRect(), focused->rect()) << label;
        const auto told = notices();
        // A non-empty expected text means a move was expected: its notice must be the last event,
        // and it must be raised on the focused card.
        if (*c.announced) {
            ASSERT_FALSE(told.empty()) << label;
            EXPECT_EQ(told.back().object, focused) << label;
            // Only the start is compared, because the card's description may carry more text after
            // the announcement.
            EXPECT_TRUE(told.back().description.startsWith(QString::fromUtf8(c.announced)))
                << label << ": " << told.back().description.toStdString();
        } else {
            // When nothing may move, the board must be exactly as before and nothing may be
            // announced.
            EXPECT_EQ(snapshot(board), before) << label;
            EXPECT_TRUE(told.empty()) << label;
        }
    }
}

// The announcement lives in the card's accessible description only while the card keeps the focus;
// once the focus goes elsewhere, the plain description of the task comes back.
TEST_F(ProjectBoardKeyboard, TheAnnouncementLeavesTheDescriptionWhenTheFocusMovesOn)
{
    ProjectBoardScreen *board = openBoard();
    TaskCard *card = cardAt(board, {"In Progress", 1});
    card->setFocus(Qt::TabFocusReason);
    key(card, Qt::Key_Down, Qt::ControlModifier);
    auto *moved = qobject_cast<TaskCard *>(QApplication::focusWidget());
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->accessibleDescription().startsWith(QStringLiteral("Moved to")));
    // Moving the focus to another column's add button is what makes the card restore its
    // description.
    board->columnWidget("Done")->addButton()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(moved->accessibleDescription(),
              QStringLiteral("UI/UX. Due 10 Jun, 2025. Assignees: 3")); // Mobile App Redesign
}

TEST_F(ProjectBoardKeyboard, ArrowsAloneMoveTheFocusAndNoTask)
{
    struct Case
    {
        const char *language;
        Place from;
        int key;
        Place to;
    };
    // The plain arrows stop at the edges; a sideways step lands on the same row in the next
    // column, or on that column's last card when it is shorter, so In Progress row 3 goes to In
    // Review row 1.
    const Case cases[] = {
        {"en", {"To Do", 0}, Qt::Key_Down, {"To Do", 1}},
        {"en", {"To Do", 0}, Qt::Key_Up, {"To Do", 0}},
        {"en", {"To Do", 2}, Qt::Key_Down, {"To Do", 2}},
        {"en", {"In Progress", 3}, Qt::Key_Right, {"In Review", 1}}, // its last card
        {"en", {"In Progress", 1}, Qt::Key_Left, {"To Do", 1}},
        {"en", {"To Do", 1}, Qt::Key_Left, {"To Do", 1}},
        {"en", {"Done", 0}, Qt::Key_Right, {"Done", 0}},
        {"ar", {"To Do", 2}, Qt::Key_Left, {"In Progress", 2}},
        {"ar", {"In Review", 0}, Qt::Key_Right, {"In Progress", 0}},
        {"ar", {"Done", 1}, Qt::Key_Left, {"Done", 1}},
    };
    if (!recorder->isActive())
        GTEST_SKIP() << "the platform does not let accessibility be switched on";
    for (const Case &c : cases) {
        const std::string label = std::string(c.language) + " " + c.from.column + " "
            + std::to_string(c.from.row) + " key " + std::to_string(c.key);
        ProjectBoardScreen *board = openBoard(c.language);
        const auto before = snapshot(board);
        TaskCard *card = cardAt(board, c.from);
        card->setFocus(Qt::TabFocusReason);
        // No modifier, so only the focus may change.
        key(card, c.key);
        EXPECT_EQ(QApplication::focusWidget(), cardAt(board, c.to)) << label;
        EXPECT_EQ(snapshot(board), before) << label;
    }
}

// The first To Do card goes to the end of In Progress (row 4) and then one place up (row 3); the
// Tab order must follow the new order, with the column's add button before its cards.
TEST_F(ProjectBoardKeyboard, TabFollowsTheCardsInTheirNewOrder)
{
    ProjectBoardScreen *board = openBoard();
    TaskCard *card = cardAt(board, {"To Do", 0});
    card->setFocus(Qt::TabFocusReason);
    key(card, Qt::Key_Right, Qt::ControlModifier); // to the end of In Progress
    key(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier); // one place up
    // Pending deferred deletions run here, so any widget scheduled for deletion by the moves is
    // gone before the focus chain is walked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ProjectColumn *inProgress = board->columnWidget("In Progress");
    QList<QWidget *> expected {inProgress->addButton()};
    for (TaskCard *c : inProgress->cards())
        expected << c;
    expected << board->columnWidget("In Review")->addButton();
    inProgress->addButton()->setFocus(Qt::TabFocusReason);
    QList<QWidget *> walked {QApplication::focusWidget()};
    // Starting on the add button, one Tab per remaining expected widget records the whole walk,
    // ending on In Review's add button.
    for (int i = 1; i < expected.size(); ++i) {
        key(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    EXPECT_EQ(walked, expected);
    // The moved task sits at row 3, one above the end it was first dropped at.
    EXPECT_EQ(inProgress->cards().at(3)->task()->title, QStringLiteral("AI Analytics Dashboard"));
    // And back with Shift+Tab.
    key(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), inProgress->cards().last());
}

TEST_F(ProjectBoardKeyboard, CardsAreNamedListItemsWithTheMovesTheyCanMake)
{
    ProjectBoardScreen *board = openBoard();
    struct Case
    {
        Place place;
        QStringList moves;
    };
    // The offered moves depend on the place: the first card of the first column can only go right
    // or down, and Done row 1, the last card of the last column, can only go left or up.
    const Case cases[] = {
        {{"To Do", 0}, {"Move to next column", "Move down"}},
        {{"In Progress", 1},
         {"Move to previous column", "Move to next column", "Move up", "Move down"}},
        {{"Done", 1}, {"Move to previous column", "Move up"}},
    };
    for (const Case &c : cases) {
        TaskCard *card = cardAt(board, c.place);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::ListItem);
        EXPECT_EQ(iface->text(QAccessible::Name), card->task()->title);
        // Each column is a named list, with its header text as its name, holding its cards as list
        // items.
        EXPECT_EQ(iface->parent()->role(), QAccessible::List);
        EXPECT_EQ(iface->parent()->text(QAccessible::Name),
                  board->columnWidget(QString::fromLatin1(c.place.column))->headerText());
        EXPECT_EQ(moveNames(card), c.moves) << c.place.column << c.place.row;
    }
    QAccessibleInterface *first
        = QAccessible::queryAccessibleInterface(cardAt(board, {"To Do", 0}));
    // The title is the name, so the description carries only the remaining fields.
    EXPECT_EQ(first->text(QAccessible::Description),
              QStringLiteral("Design. Progress 65%. Due 25 May, 2025. Assignees: 4"));
    EXPECT_EQ(first->actionInterface()->keyBindingsForAction("Move to next column"),
              QStringList {"Ctrl+Right"});
    EXPECT_EQ(first->actionInterface()->localizedActionName("Move down"),
              QStringLiteral("Move down"));

    // An action makes the move its shortcut makes.
    const ProjectTaskPtr task = cardAt(board, {"To Do", 0})->task();
    // The action must give the same result as Ctrl+Right: the task is appended to In Progress at
    // row 4.
    first->actionInterface()->doAction("Move to next column");
    QCoreApplication::processEvents();
    EXPECT_STREQ(placeOfTask(board, task).column, "In Progress");
    EXPECT_EQ(placeOfTask(board, task).row, 4);
}

TEST_F(ProjectBoardKeyboard, AddButtonsAndTooltipsSpeakTheInterfaceLanguage)
{
    struct Case
    {
        const char *language;
        const char *addToDo;
        const char *tooltipStart; // the shortcuts in reading order: previous column first
    };
    // The column titles stay untranslated while the wording around them follows the locale; in
    // Arabic, Ctrl+Right comes first because there it leads to the previous column.
    const Case cases[] = {
        {"en", "Add a card to To Do", "Move to another column: Ctrl+Left or Ctrl+Right."},
        {"ar", "إضافة بطاقة إلى To Do", "النقل إلى عمود آخر: Ctrl+Right أو Ctrl+Left."},
        {"es", "Añadir una tarjeta a To Do", "Mover a otra columna: Ctrl+Left o Ctrl+Right."},
    };
    for (const Case &c : cases) {
        ProjectBoardScreen *board = openBoard(c.language);
        QToolButton *add = board->columnWidget("To Do")->addButton();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(add);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.addToDo)) << c.language;
        EXPECT_EQ(iface->role(), QAccessible::Button) << c.language;
        TaskCard *card = cardAt(board, {"To Do", 0});
        // The tooltip is expected to be exactly two lines: the task title, then the shortcut hint.
        const QStringList lines = card->toolTip().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << c.language;
        EXPECT_EQ(lines[0], QStringLiteral("AI Analytics Dashboard"));
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(c.tooltipStart)))
            << c.language << ": " << lines[1].toStdString();
    }
}

TEST_F(ProjectBoardKeyboard, TheFocusRingShowsForTheKeyboardAndNotForTheMouse)
{
    ProjectBoardScreen *board = openBoard();
    TaskCard *first = cardAt(board, {"To Do", 0});
    TaskCard *second = cardAt(board, {"To Do", 1});
    // Renders taken before either card has the focus are the reference for "no ring".
    const QImage firstAtRest = render(first);
    const QImage secondAtRest = render(second);

    press(first, {40, 40}); // a press focuses the card, as the start of a drag
    release(first, {40, 40});
    ASSERT_EQ(QApplication::focusWidget(), first);
    // A focus given by the mouse leaves the card drawn exactly as at rest.
    EXPECT_EQ(pixelDifference(render(first), firstAtRest), 0.0);

    key(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);
    // Tab gives the second card a visible ring, and the first card, now without the focus, is
    // drawn as at rest again.
    EXPECT_GT(pixelDifference(render(second), secondAtRest), 0.0);
    EXPECT_EQ(pixelDifference(render(first), firstAtRest), 0.0);

    // A card moved with the keys keeps the ring in its new place.
    key(second, Qt::Key_Down, Qt::ControlModifier);
    auto *moved = qobject_cast<TaskCard *>(QApplication::focusWidget());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved, cardAt(board, {"To Do", 2}));
    const QImage ringed = render(moved);
    board->columnWidget("Done")->addButton()->setFocus(Qt::TabFocusReason);
    // After the focus leaves, the moved card must be drawn differently from its ringed render,
    // which shows that the ring was drawn there.
    EXPECT_GT(pixelDifference(ringed, render(moved)), 0.0);
}

} // namespace
