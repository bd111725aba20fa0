/*
 * Builds the body of the project grid page from a built-in list of projects. Each row of that list
 * becomes a ProjectGridItem, and each item one ProjectGridCard added to a ProjectGridArea inside a
 * scroll area that scrolls only vertically, with a Pager below it. m_projects and m_cards hold the
 * items and their cards in the same order. The whole widget's height is fixed through
 * componentHeight from the height its owner reports, at construction and on each
 * setAvailableHeight call.
 */
#include "ui/screens/project/project_grid_widget.h"

#include "core/localization.h"
#include "ui/screens/project/project_grid_area.h"
#include "ui/screens/project/project_grid_card.h"
#include "ui/widgets/pager/pager.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Primary shades of the swatches.
constexpr QRgb kTeal = 0xFF009688;
constexpr QRgb kRed = 0xFFF44336;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kPurple = 0xFF9C27B0;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kRedAccent = 0xFFFF5252;
constexpr QRgb kIndigo = 0xFF3F51B5;
constexpr QRgb kLightBlue = 0xFF03A9F4;
constexpr QRgb kAmber = 0xFFFFC107;
} // namespace

QList<ProjectGridItem> ProjectGridWidget::initialProjects()
{
    // Row follows the order of the table's columns so each project fits one brace initialiser; its
    // strings stay raw UTF-8 until the loop below converts them.
    struct Row
    {
        const char *title, *note, *status;
        QRgb statusColor;
        int done, total, files, comments;
        const char *due;
        // These numbers go to avatars(), which builds the card's assignee list from them.
        QList<int> people;
        // A fraction such as 0.65, fed both to the progress bar and, through progressPercent, to
        // the shown percentage.
        double progress;
        const char *icon;
        QRgb iconColor;
    };
    // Eight projects, and the cards appear in this order.
    const Row rows[] = {
        {"AI Analytics Dashboard",
         "Updated 5 minutes ago",
         "In Progress",
         kTeal,
         18,
         60,
         15,
         5,
         "10 Jun, 2025",
         {1, 2, 3, 4},
         0.65,
         "analytics",
         kBlue},
        {"Marketing Automation",
         "Updated 2 hours ago",
         "Delayed",
         kRed,
         25,
         80,
         22,
         12,
         "25 May, 2025",
         {5, 6, 7},
         0.45,
         "campaign",
         kOrange},
        {"Website Redesign",
         "Updated 1 day ago",
         "Pending Review",
         kOrange,
         35,
         90,
         19,
         8,
         "15 May, 2025",
         {8, 9, 1},
         0.4,
         "web",
         kPurple},
        {"Sales Insight Tool",
         "Updated 3 days ago",
         "In Progress",
         kTeal,
         12,
         50,
         10,
         3,
         "20 May, 2025",
         {2, 3, 4},
         0.3,
         "insights",
         kGreen},
        {"Cyber Security System",
         "Updated 4 hours ago",
         "On Track",
         kBlue,
         45,
         100,
         35,
         14,
         "5 Jul, 2025",
         {5, 6, 7},
         0.7,
         "security",
         kRedAccent},
        {"AI Performance Dashboard",
         "Updated 2 days ago",
         "Pending Review",
         kOrange,
         28,
         40,
         18,
         9,
         "15 Jun, 2025",
         {1, 2, 3},
         0.65,
         "dashboard",
         kIndigo},
        {"Cloud Sync Platform",
         "Updated 10 mins ago",
         "In Progress",
         kTeal,
         12,
         30,
         8,
         3,
         "28 Apr, 2025",
         {4, 5},
         0.4,
         "cloud_sync",
         kLightBlue},
        {"Data Mining Toolkit",
         "Updated 30 mins ago",
         "At Risk",
         kRed,
         7,
         25,
         12,
         5,
         "10 May, 2025",
         {6, 7, 8},
         0.28,
         "data_usage",
         kAmber},
    };
    QList<ProjectGridItem> items;
    // Each row becomes one ProjectGridItem; colours go through fromRgba, so the alpha byte of each
    // constant is kept.
    for (const Row &r : rows) {
        items << ProjectGridItem {.title = QString::fromUtf8(r.title),
                                  .updateNote = QString::fromUtf8(r.note),
                                  .status = QString::fromUtf8(r.status),
                                  .statusColor = QColor::fromRgba(r.statusColor),
                                  .tasksDone = r.done,
                                  .tasksTotal = r.total,
                                  .files = r.files,
                                  .comments = r.comments,
                                  .dueDate = QString::fromUtf8(r.due),
                                  .assignees = avatars(r.people),
                                  .progress = r.progress,
                                  .icon = QString::fromUtf8(r.icon),
                                  .iconColor = QColor::fromRgba(r.iconColor)};
    }
    return items;
}

ProjectGridWidget::ProjectGridWidget(int availableHeight, QWidget *parent)
    : QWidget(parent)
    , m_projects(initialProjects())
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // No horizontal bar: with a resizable widget the area's width follows the viewport, and the
    // grid changes its column count instead.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor, further down, the area paints a background, so the page's surface
    // shows between the cards.
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *area = new ProjectGridArea;
    // The cards take the keyboard (the area scrolls to the focused one); the area is their list.
    AccessibleState::setRole(area, QAccessible::List);
    // A lambda, so the same naming runs now and again on each locale change; the connection has
    // area as its context, so it ends when area is deleted.
    const auto nameArea = [area] {
        area->setAccessibleName(trKey("project.projects"));
    };
    nameArea();
    connect(&Localization::instance(), &Localization::localeChanged, area, nameArea);
    for (const ProjectGridItem &item : std::as_const(m_projects)) {
        // One card per project, appended to m_cards in project order.
        auto *card = new ProjectGridCard(item);
        area->addCard(card);
        m_cards << card;
    }
    // The area goes into the scroll area only after all its cards are added.
    m_scroll->setWidget(area);
    // Focus goes to the cards rather than the scroll area, so Tab does not stop on the frame.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    area->setAutoFillBackground(false); // setWidget turns it on: keep the card's surface
    column->addWidget(m_scroll, 1);
    // The pager sits under the scroll area, which has stretch 1 and so takes all the remaining
    // height.
    m_pager = _buildPagination();
    column->addWidget(m_pager);
    // Sizes the widget once now; the owning screen calls this again on each of its resizes.
    setAvailableHeight(availableHeight);
}

Pager *ProjectGridWidget::_buildPagination()
{
    // Parented to this widget, so it is deleted along with it.
    return new Pager(kPageCount, this);
}

void ProjectGridWidget::setAvailableHeight(int availableHeight)
{
    // A fixed height stops the parent layout from resizing the widget; inside it, the scroll area
    // takes whatever height the pager leaves.
    setFixedHeight(componentHeight(availableHeight));
}
