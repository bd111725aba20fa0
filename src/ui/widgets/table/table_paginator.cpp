/*
 * Draws the footer of a paged table: a rows-per-page caption and chooser, a range label and four
 * page buttons in one sideways-scrolling row. It holds no paging state of its own. User actions
 * leave as signals, namely rowsPerPageChosen with the chosen number and the four page requests.
 * The owner pushes the position back through setState(), which sets the chooser, the range text
 * and which buttons are enabled. Icons follow the layout direction and are set again when it
 * changes.
 */
#include "ui/widgets/table/table_paginator.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/table/table_metrics.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

TablePaginator::TablePaginator(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(TableMetrics::kPaginatorHeight);
    // Narrower than its controls, the row scrolls sideways and shows its end (the range and the
    // page buttons) first, rather than squeezing its texts.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // widgetResizable lets the content grow to the viewport's width, so when there is room the
    // leading stretch pushes the controls to the end.
    scroll->setWidgetResizable(true);
    // With the fills off, the paginator's own background shows behind the row.
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    content->setAutoFillBackground(false); // setWidget() turns it on
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
    QScrollBar *bar = scroll->horizontalScrollBar();
    // Whenever the content outgrows the viewport the range changes, and the bar jumps to its
    // maximum, keeping the end of the row in view.
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int max) { bar->setValue(max); });

    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(TableMetrics::kCellPadding, 0, 8, 0);
    row->setSpacing(8);
    row->addStretch(1);
    m_caption = new QLabel(QStringLiteral("Rows per page:"), content);
    row->addWidget(m_caption);
    m_rowsPerPage = new QComboBox(content);
    // The chooser takes the caption's text as its accessible name.
    m_rowsPerPage->setAccessibleName(m_caption->text());
    row->addWidget(m_rowsPerPage);
    row->addSpacing(24);
    m_range = new QLabel(content);
    row->addWidget(m_range);
    row->addSpacing(16);
    // Each button gets its tooltip as its accessible name and joins the row in call order, so the
    // calls below set the on-screen order.
    const auto button = [content, row](const char *tip) {
        auto *b = new QToolButton(content);
        b->setToolTip(QString::fromLatin1(tip));
        b->setAccessibleName(b->toolTip());
        b->setAutoRaise(true);
        row->addWidget(b);
        return b;
    };
    m_first = button("First page");
    m_previous = button("Previous page");
    m_next = button("Next page");
    m_last = button("Last page");
    // The icons depend on the layout direction, so they are set here and again in changeEvent.
    applyIcons();

    connect(m_rowsPerPage, &QComboBox::activated, this,
            [this](int i) { emit rowsPerPageChosen(m_rowsPerPage->itemData(i).toInt()); });
    connect(m_first, &QToolButton::clicked, this, &TablePaginator::firstPageRequested);
    connect(m_previous, &QToolButton::clicked, this, &TablePaginator::previousPageRequested);
    connect(m_next, &QToolButton::clicked, this, &TablePaginator::nextPageRequested);
    connect(m_last, &QToolButton::clicked, this, &TablePaginator::lastPageRequested);
}

void TablePaginator::applyIcons()
{
    // The arrows point along the reading direction.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_first->setIcon(
        MaterialIcon::icon(rtl ? QStringLiteral("last_page") : QStringLiteral("first_page")));
    m_previous->setIcon(
        MaterialIcon::icon(rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left")));
    m_next->setIcon(
        MaterialIcon::icon(rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right")));
    m_last->setIcon(
        MaterialIcon::icon(rtl ? QStringLiteral("first_page") : QStringLiteral("last_page")));
}

void TablePaginator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        applyIcons();
    QWidget::changeEvent(event);
}

void TablePaginator::setRowsPerPageOptions(const QList<int> &options)
{
    // Replacing the items drops the current choice; setState selects one again by its data.
    m_rowsPerPage->clear();
    for (int option : options)
        m_rowsPerPage->addItem(QString::number(option), option);
}

void TablePaginator::setRowsPerPageShown(bool shown)
{
    m_caption->setVisible(shown);
    m_rowsPerPage->setVisible(shown);
}

QString TablePaginator::rangeText(int firstRow, int rowsPerPage, int rowCount)
{
    if (rowCount <= 0)
        return QStringLiteral("0–0 of 0");
    // For example, first row 20, 10 per page and 23 rows give "21–23 of 23".
    const int last = qMin(firstRow + rowsPerPage, rowCount);
    return QStringLiteral("%1–%2 of %3").arg(firstRow + 1).arg(last).arg(rowCount);
}

void TablePaginator::setState(int firstRow, int rowsPerPage, int rowCount)
{
    const int option = m_rowsPerPage->findData(rowsPerPage);
    // A rowsPerPage value that is not among the options leaves the chooser's current item
    // unchanged.
    if (option >= 0)
        m_rowsPerPage->setCurrentIndex(option);
    m_range->setText(rangeText(firstRow, rowsPerPage, rowCount));
    const bool atStart = firstRow <= 0;
    // For example, first row 20 with 10 per page and 23 rows gives 30 ≥ 23, so next and last are
    // disabled. With exactly 30 rows the last page is also reached.
    const bool atEnd = firstRow + rowsPerPage >= rowCount;
    m_first->setEnabled(!atStart);
    m_previous->setEnabled(!atStart);
    m_next->setEnabled(!atEnd);
    m_last->setEnabled(!atEnd);
}
