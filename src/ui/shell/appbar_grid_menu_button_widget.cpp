/*
 * Builds the grid menu panel as a drop-down card with a welcome line, a divider and one column per
 * entry of columns(), each a heading over its link labels. All content sits in one inner widget
 * with 24 of padding, which is added to the card's layout. The name in the welcome line takes the
 * theme's primary colour, and the text is rebuilt on every theme change so that colour follows the
 * theme. The links get a pointing cursor but have no click handling.
 */
#include "ui/shell/appbar_grid_menu_button_widget.h"

#include "ui/shell/themed_divider.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {

// "Welcome to TALVERON Admin Theme." with the name in the primary colour.
QString welcomeHtml()
{
    // The colour is read from the theme current at call time, so the returned HTML is a snapshot;
    // the constructor calls this again whenever the theme changes.
    const QString primary = Theme::current().colorScheme.primary().toQColor().name();
    return QStringLiteral("Welcome to <span style=\"color:%1\">TALVERON</span> Admin Theme.")
        .arg(primary);
}
} // namespace

QList<AppbarGridMenuButtonWidget::Column> AppbarGridMenuButtonWidget::columns()
{
    return {
        {QStringLiteral("Dashboard & Analytics"),
         {QStringLiteral("Sales Dashboard"), QStringLiteral("Marketing Dashboard"),
          QStringLiteral("Finance Overview"), QStringLiteral("User Analytics"),
          QStringLiteral("Traffic Insights"), QStringLiteral("Performance Metrics"),
          QStringLiteral("Conversion Tracking")}},
        {QStringLiteral("Project Management"),
         {QStringLiteral("Task Overview"), QStringLiteral("Kanban Board"),
          QStringLiteral("Gantt Chart"), QStringLiteral("Team Collaboration"),
          QStringLiteral("Project Milestones"), QStringLiteral("Workflow Automation"),
          QStringLiteral("Timesheets & Reports")}},
        {QStringLiteral("User Management"),
         {QStringLiteral("User Profiles"), QStringLiteral("Access Control"),
          QStringLiteral("Role Permissions"), QStringLiteral("Activity Logs"),
          QStringLiteral("Security Settings"), QStringLiteral("User Groups"),
          QStringLiteral("Authentication & Login")}},
    };
}

AppbarGridMenuButtonWidget::AppbarGridMenuButtonWidget(QWidget *parent)
    : DropDownCard(kCardWidth, parent)
{
    setObjectName(QStringLiteral("gridMenuPanel"));
    auto *inner = new QWidget(this);
    auto *layout = new QVBoxLayout(inner);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    auto *welcome = new ThemedLabel(welcomeHtml(), TextStyleRole::bodyLarge, inner);
    welcome->setObjectName(QStringLiteral("gridWelcome"));
    // Rich text is required so the span is rendered as coloured text rather than shown as literal
    // tags.
    welcome->setTextFormat(Qt::RichText);
    // The label is the connection's context object, so Qt drops the connection when the label is
    // destroyed and the lambda never touches a dead label.
    connect(Theme::notifier(), &ThemeNotifier::changed, welcome,
            [welcome] { welcome->setText(welcomeHtml()); });
    layout->addWidget(welcome);
    layout->addSpacing(24);
    layout->addWidget(new ThemedDivider(inner));
    layout->addSpacing(16);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // Each column is added with stretch factor 1, so the three columns share the row's width
    // equally; each column's 16 of side margin also gives 32 between neighbouring columns.
    for (const Column &column : columns()) {
        auto *col = new QVBoxLayout;
        col->setContentsMargins(16, 0, 16, 0);
        col->setSpacing(0);
        col->addWidget(new ThemedLabel(column.heading, TextStyleRole::titleSmall, inner));
        col->addSpacing(16);
        for (const QString &link : column.links) {
            auto *label = new ThemedLabel(link, TextStyleRole::bodySmall, inner);
            label->setCursor(Qt::PointingHandCursor);
            col->addWidget(label);
            col->addSpacing(12);
        }
        // The trailing stretch holds a column's items at the top, so headings stay level when one
        // column has fewer links.
        col->addStretch(1);
        row->addLayout(col, 1);
    }
    layout->addLayout(row);
    cardLayout()->addWidget(inner);
}
