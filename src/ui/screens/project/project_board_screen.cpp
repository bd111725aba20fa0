/*
 * Shows the project board as a horizontally scrolling row of ProjectColumn widgets built from
 * m_columns. m_columnWidgets holds one widget per column in the same order, and showColumns relies
 * on that matching index. Drops arrive through a callback and keyboard requests through column
 * signals. Every move edits m_columns through the board-move functions, then showColumns pushes
 * each column's list back to its widget. Keyboard moves also refocus the card and announce its new
 * place.
 */
#include "ui/screens/project/project_board_screen.h"

#include "core/localization.h"
#include "ui/screens/project/project_board_moves.h"
#include "ui/screens/project/project_column.h"
#include "ui/screens/project/task_card.h"
#include "ui/shell/themed_divider.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace {
constexpr QRgb kBlue200 = 0xFF90CAF9;
constexpr QRgb kOrange200 = 0xFFFFCC80;
constexpr QRgb kGreen200 = 0xFFA5D6A7;
constexpr QRgb kRed200 = 0xFFEF9A9A;

// Each call makes a new shared record, so tasks with identical fields in different columns are
// still told apart by placeOf.
ProjectTaskPtr task(const char *title, const char *due, std::optional<QString> cover,
                    QList<Assignee> people, const char *tag, QRgb tagColor,
                    std::optional<double> progress = std::nullopt)
{
    return std::make_shared<const ProjectTask>(ProjectTask {
        .title = QString::fromUtf8(title),
        .dueDate = QString::fromUtf8(due),
        .coverImage = std::move(cover),
        .assignees = std::move(people),
        .tag = QString::fromUtf8(tag),
        .tagColor = QColor::fromRgba(tagColor),
        .progress = progress,
    });
}
} // namespace

ProjectBoardScreen::ProjectBoardScreen(int availableHeight, QWidget *parent)
    : QWidget(parent)
    , m_columns(_initializeColumns())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // Only horizontal scrolling is possible; the height is fixed by setAvailableHeight instead.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setFocusPolicy(Qt::NoFocus); // the columns' buttons and cards take the keyboard
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    for (const ProjectColumnData &data : std::as_const(m_columns)) {
        // A divider goes before every column but the first, so dividers only separate columns.
        if (!m_columnWidgets.isEmpty())
            rowLayout->addWidget(new ThemedDivider(row, Qt::Vertical));
        auto *column = new ProjectColumn(
            data,
            [this](const ProjectTaskPtr &t, const QString &title) { _onTaskDropped(t, title); },
            row);
        connect(column, &ProjectColumn::moveRequested, this, &ProjectBoardScreen::moveByKeyboard);
        connect(column, &ProjectColumn::focusStepRequested, this, &ProjectBoardScreen::stepFocus);
        rowLayout->addWidget(column);
        m_columnWidgets << column;
    }
    rowLayout->addStretch(1);
    // The first column has no previous neighbour and the last has no next.
    for (int i = 0; i < m_columnWidgets.size(); ++i)
        m_columnWidgets[i]->setNeighbours(i > 0, i + 1 < m_columnWidgets.size());
    m_scroll->setWidget(row);
    // setWidget turns the row's background fill on, so it is turned off again afterwards.
    row->setAutoFillBackground(false); // setWidget turns it on: keep the card's surface
    layout->addWidget(m_scroll);
    setAvailableHeight(availableHeight);
}

QList<ProjectColumnData> ProjectBoardScreen::_initializeColumns()
{
    const auto none = std::nullopt;
    return {
        {QStringLiteral("To Do"),
         {task("AI Analytics Dashboard", "25 May, 2025", none, avatars({1, 2, 3, 4}), "Design",
               kBlue200, 0.65),
          task("Marketing Landing Page Redesign", "10 Jun, 2025", QStringLiteral("photos/jacket1"),
               avatars({5, 6, 7}), "Development", kOrange200),
          task("UI/UX", "10 Jun, 2025", none, avatars({1}), "UI/UX", kGreen200)}},
        {QStringLiteral("In Progress"),
         {task("E-commerce Website QA Testing", "18 Jun, 2025", none, avatars({8, 9, 1}), "Testing",
               kBlue200),
          task("Mobile App Redesign", "10 Jun, 2025", none, avatars({2, 3, 4}), "UI/UX", kGreen200),
          task("Website User Experience Overhaul", "15 June, 2025", none, avatars({5, 6, 7}),
               "UI/UX Design", kGreen200, 0.55),
          task("Customer Engagement Platform Development", "10 Jun, 2025", none, avatars({8}),
               "Marketing", kRed200)}},
        {QStringLiteral("In Review"),
         {task("AI Analytics Dashboard", "25 May, 2025", QStringLiteral("photos/crypto1"),
               avatars({1, 2, 3, 4}), "Design", kBlue200, 0.65),
          task("Marketing Landing Page Redesign", "10 Jun, 2025", none, avatars({5, 6, 7}),
               "Development", kOrange200)}},
        {QStringLiteral("Done"),
         {task("E-commerce Website QA Testing", "18 Jun, 2025", none, avatars({8, 9, 1}), "Testing",
               kBlue200),
          task("Mobile App Redesign", "10 Jun, 2025", QStringLiteral("photos/jacket2"),
               avatars({2, 3, 4}), "UI/UX", kGreen200)}},
    };
}

void ProjectBoardScreen::setAvailableHeight(int availableHeight)
{
    setFixedHeight(componentHeight(availableHeight));
}

// Returns the first column with that title, or null when none has it.
ProjectColumn *ProjectBoardScreen::columnWidget(const QString &title) const
{
    for (ProjectColumn *column : m_columnWidgets) {
        if (column->title() == title)
            return column;
    }
    return nullptr;
}

void ProjectBoardScreen::_onTaskDropped(const ProjectTaskPtr &task, const QString &target)
{
    // Columns are refreshed only when the move really happened.
    if (moveTask(m_columns, task, target))
        showColumns();
}

void ProjectBoardScreen::showColumns()
{
    // Index i of m_columns must match index i of m_columnWidgets.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columnWidgets[i]->setTasks(m_columns[i].tasks);
}

void ProjectBoardScreen::moveByKeyboard(const ProjectTaskPtr &task, CardStep step)
{
    const TaskPlace from = placeOf(m_columns, task);
    if (from.column < 0)
        return;
    switch (step) {
    case CardStep::previousColumn:
    case CardStep::nextColumn: {
        // Moves between columns go through the same path as a drop. At the first or last column
        // nothing happens.
        const int target = from.column + (step == CardStep::nextColumn ? 1 : -1);
        if (target < 0 || target >= m_columns.size())
            return;
        _onTaskDropped(task, m_columns[target].title);
        break;
    }
    case CardStep::up:
    case CardStep::down:
        if (!moveTaskWithin(m_columns, task, step == CardStep::down ? 1 : -1))
            return;
        showColumns();
        break;
    }
    // The keyboard stays with the task in its new place, and a screen reader says where.
    const TaskPlace to = placeOf(m_columns, task);
    // The task is still on the board after a successful move, so to.column is valid here.
    ProjectColumn *column = m_columnWidgets[to.column];
    TaskCard *card = column->cardOf(task);
    if (!card)
        return;
    column->focusCard(card);
    // The position is 1-based. A task that lands third of four gives the column title, "3" and
    // "4".
    card->announceMove(trKey("project.movedTo",
                             {m_columns[to.column].title, QString::number(to.row + 1),
                              QString::number(m_columns[to.column].tasks.size())}));
}

// Moves only the keyboard focus to a neighbouring card and leaves the board unchanged.
void ProjectBoardScreen::stepFocus(const ProjectTaskPtr &task, CardStep step)
{
    const TaskPlace from = placeOf(m_columns, task);
    if (from.column < 0)
        return;
    int column = from.column;
    int row = from.row;
    if (step == CardStep::up || step == CardStep::down) {
        row += step == CardStep::down ? 1 : -1;
        if (row < 0 || row >= m_columns[column].tasks.size())
            return;
    } else {
        const int delta = step == CardStep::nextColumn ? 1 : -1;
        // Empty columns are skipped. Going right from column 0 while column 1 is empty reaches
        // column 2, and running off either end does nothing.
        do {
            column += delta;
        } while (column >= 0 && column < m_columns.size() && m_columns[column].tasks.isEmpty());
        if (column < 0 || column >= m_columns.size())
            return;
        // The row is clamped to the target column's last task. Row 3 into a column of two tasks
        // becomes row 1.
        row = std::min(row, int(m_columns[column].tasks.size()) - 1);
    }
    ProjectColumn *target = m_columnWidgets[column];
    if (TaskCard *card = target->cardOf(m_columns[column].tasks[row])) {
        target->focusCard(card);
    }
}
