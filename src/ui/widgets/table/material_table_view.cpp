/*
 * A QTableView set up for single-cell selection and arrow-key movement, painted by
 * MaterialTableDelegate and MaterialTableHeader after the current TableStyle. layoutColumns
 * recomputes the section widths on style changes, on resizes and on model resets or column
 * changes; setModel keeps the connections to the shown model so that switching models drops them.
 * A separate horizontal QScrollBar mirrors the hidden built-in one through two value connections
 * and is laid over the viewport's bottom whenever the range or the size changes. Sorting goes
 * through sortByColumn, from heading clicks or sortKey, and the header repaints its arrow on the
 * source's sorted signal.
 */
#include "ui/widgets/table/material_table_view.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/material_table_delegate.h"
#include "ui/widgets/table/material_table_header.h"
#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_metrics.h"
#include "ui/widgets/table/table_page_model.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

MaterialTableView::MaterialTableView(const TableStyle &style, QWidget *parent)
    : QTableView(parent)
    , m_style(style)
    , m_header(new MaterialTableHeader(this))
{
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new MaterialTableDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control; the arrow keys move between cells.
    setTabKeyNavigation(false);
    // Combined with SingleSelection, only one cell is selected at a time; rows are never selected
    // whole.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No click or key opens an editor by itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The sideways scroll bar lies over the bottom of the rows instead of taking height from
    // the table's box (which is sized to its rows); it drives the view's own, hidden, bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sidewaysBar = new QScrollBar(Qt::Horizontal, this);
    m_sidewaysBar->hide();
    QScrollBar *own = horizontalScrollBar();
    // Every range change also re-places the overlay bar and shows or hides it.
    connect(own, &QScrollBar::rangeChanged, this, [this] { placeSidewaysBar(); });
    // The two value links form a loop that stops itself: setValue with the value a bar already
    // holds emits no valueChanged.
    connect(own, &QScrollBar::valueChanged, m_sidewaysBar, &QScrollBar::setValue);
    connect(m_sidewaysBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    // sectionClicked carries the logical index; sortByColumn ignores columns that do not sort.
    connect(m_header, &QHeaderView::sectionClicked, this, &MaterialTableView::sortByColumn);
    // m_style is already set above, but setTableStyle also applies the frame, row heights and
    // column layout.
    setTableStyle(style);
}

QString MaterialTableView::emptyText()
{
    return QStringLiteral("No data available.");
}

void MaterialTableView::setTableStyle(const TableStyle &style)
{
    m_style = style;
    // A bordered table has a one-pixel frame in the outline colour (painted in event()).
    setFrameShape(style.bordered ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(QFrame::Plain); // a sunken box would be two pixels wide
    setLineWidth(1);
    verticalHeader()->setMinimumSectionSize(qMin(style.dataRowHeight, 1));
    verticalHeader()->setDefaultSectionSize(style.dataRowHeight);
    // Fixed height keeps the header from following its size hint in the view's layout.
    m_header->setFixedHeight(style.headingRowHeight);
    layoutColumns();
    viewport()->update();
}

void MaterialTableView::setDataSource(TableDataSource *source)
{
    // Disconnecting first means at most one sorted connection is alive across repeated calls.
    disconnect(m_sourceConnection);
    m_source = source;
    // The arrow follows every sort of the source, also one another view asked for.
    if (source)
        m_sourceConnection = connect(source, &TableDataSource::sorted, m_header,
                                     [this] { m_header->viewport()->update(); });
    // Repaints at once so the arrow matches the new source, or vanishes when the source is null.
    m_header->viewport()->update();
}

void MaterialTableView::setModel(QAbstractItemModel *model)
{
    // Saved before the base class replaces it, for the check below.
    QAbstractItemModel *old = this->model();
    // A model that is no longer shown must not trigger relayouts with its resets.
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    QTableView::setModel(model);
    // Cells that hold a widget are named after it.
    if (auto *source = qobject_cast<TableDataSource *>(model))
        source->setNamingView(this);
    else if (auto *page = qobject_cast<TablePageModel *>(model))
        page->setNamingView(this);
    // A data source shown directly is also the one the headings sort.
    if (!m_source || m_source == old)
        setDataSource(qobject_cast<TableDataSource *>(model));
    if (model) {
        const auto relayout = [this] {
            // After a reset or column change, the row under the mouse may no longer exist, so
            // hover is cleared until the next move.
            setHoveredRow(-1);
            layoutColumns();
        };
        m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, relayout)
                           << connect(model, &QAbstractItemModel::columnsInserted, this, relayout)
                           << connect(model, &QAbstractItemModel::columnsRemoved, this, relayout);
    }
    layoutColumns();
}

bool MaterialTableView::showsEmptyText() const
{
    // Empty for no model as well as for zero rows.
    return !model() || model()->rowCount() == 0;
}

void MaterialTableView::layoutColumns()
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    const int count = m->columnCount();
    // Nothing to size; it also keeps the loops below from running on an empty list.
    if (count == 0)
        return;
    // Fixed columns keep their widths; the others share what is left of the wider of the
    // viewport and the minimum width.
    const int available = qMax(viewport()->width(), m_style.minimumWidth);
    int fixed = 0;
    int flexible = 0;
    QList<int> widths(count, 0);
    for (int c = 0; c < count; ++c) {
        // Columns without an entry in the source, or a view without a source, count as flexible.
        const int w
            = (m_source && c < m_source->columns().size()) ? m_source->columns()[c].fixedWidth : 0;
        widths[c] = w;
        if (w > 0)
            fixed += w;
        else
            ++flexible;
    }
    if (flexible > 0) {
        // A share never cuts its heading short (a squeezed heading gives up some of its
        // insets first): the table grows (and scrolls) instead.
        const int share = qMax(0, available - fixed) / flexible;
        int rest = qMax(0, available - fixed) - share * flexible;
        for (int c = 0; c < count; ++c) {
            if (widths[c] > 0)
                continue;
            widths[c] = qMax(share + (rest > 0 ? 1 : 0), headingWidth(c));
            // The leftover pixels go one each to the first flexible columns.
            rest = qMax(0, rest - 1);
        }
    }
    for (int c = 0; c < count; ++c) {
        // Only changed sections are resized, so an unchanged layout causes no section updates.
        if (m_header->sectionSize(c) != widths[c])
            m_header->resizeSection(c, widths[c]);
    }
}

QKeySequence MaterialTableView::sortKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

bool MaterialTableView::sortByColumn(int column)
{
    if (!m_source || column < 0 || column >= m_source->columns().size()
        || !m_source->columns()[column].sortable)
        return false;
    // The column already sorted flips; any other column starts ascending.
    const bool ascending = m_source->sortedColumn() == column ? !m_source->sortedAscending() : true;
    // If the source refuses, no signal is sent and the arrow stays as it was.
    if (!m_source->sortColumn(column, ascending))
        return false;
    emit sortRequested(column, ascending);
    return true;
}

void MaterialTableView::setHoveredRow(int row)
{
    // Repeated moves within one row cause no repaint.
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    // The row is stored even when the style does not highlight it; only the repaint is skipped.
    if (m_style.hoverHighlight)
        viewport()->update();
}

bool MaterialTableView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        QPoint pos;
        if (event->type() == QEvent::MouseMove)
            pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        else
            pos = static_cast<QHoverEvent *>(event)->position().toPoint();
        // indexAt gives an invalid index (row -1) over empty space below the rows, which clears
        // the hover.
        setHoveredRow(indexAt(pos).row());
        break;
    }
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHoveredRow(-1);
        break;
    default:
        break;
    }
    // The base class still handles every event, including those used for hover above.
    return QTableView::viewportEvent(event);
}

bool MaterialTableView::event(QEvent *event)
{
    // The base paints the widget first, so the outline is drawn over its frame.
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Paint && m_style.bordered) {
        QPainter painter(this);
        painter.setPen(PaintUtil::scheme(Theme::current(), quillary::SchemeColor::outline));
        // A 1-pixel pen's rectangle covers one pixel more than its size, so shrinking it keeps the
        // right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void MaterialTableView::resizeEvent(QResizeEvent *event)
{
    // The base resize runs first so that viewport()->width() already has its new value when the
    // columns are laid out.
    QTableView::resizeEvent(event);
    layoutColumns();
    placeSidewaysBar();
}

void MaterialTableView::placeSidewaysBar()
{
    const QScrollBar *own = horizontalScrollBar();
    m_sidewaysBar->setRange(own->minimum(), own->maximum());
    m_sidewaysBar->setPageStep(own->pageStep());
    m_sidewaysBar->setSingleStep(own->singleStep());
    m_sidewaysBar->setValue(own->value());
    // The viewport is a child of this view, so its geometry is in the same coordinates the overlay
    // bar is placed in.
    const QRect rows = viewport()->geometry();
    const int extent = m_sidewaysBar->sizeHint().height();
    // bottom() is inclusive, so the +1 puts the bar flush with the viewport's last pixel row.
    m_sidewaysBar->setGeometry(rows.left(), rows.bottom() - extent + 1, rows.width(), extent);
    m_sidewaysBar->setVisible(own->maximum() > own->minimum());
    // Raised so that it is drawn above the viewport, its sibling.
    m_sidewaysBar->raise();
}

int MaterialTableView::headingWidth(int column) const
{
    // The heading's text and, for a sortable column, room for the arrow, between the least
    // insets a squeezed heading keeps.
    const int columns = model()->columnCount();
    return m_header->contentWidth(column) + m_style.compactStartInset(column)
        + m_style.compactEndInset(column, columns);
}

void MaterialTableView::paintEvent(QPaintEvent *event)
{
    // The cells are painted first; the empty text goes on top.
    QTableView::paintEvent(event);
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(viewport());
    if (showsEmptyText()) {
        painter.setFont(PaintUtil::font(theme, quillary::TextStyleRole::bodyMedium));
        painter.setPen(PaintUtil::scheme(theme, quillary::SchemeColor::onSurface));
        const int pad = TableMetrics::kEmptyTextPadding;
        // A band one line of text high plus padding at the top of the viewport, with the text
        // centred in it.
        const QRect area(0, 0, viewport()->width(), painter.fontMetrics().height() + 2 * pad);
        painter.drawText(area.adjusted(pad, pad, -pad, -pad), Qt::AlignCenter, emptyText());
    }
}

void MaterialTableView::keyPressEvent(QKeyEvent *event)
{
    // The whole key combination, modifiers included, must match. The event is accepted even when
    // there is no current cell or its column does not sort, so the base class never receives it.
    if (QKeySequence(event->keyCombination()) == sortKey()) {
        const QModelIndex current = currentIndex();
        if (current.isValid())
            sortByColumn(current.column());
        event->accept();
        return;
    }
    // Copies only the current cell's display text; without a current cell the key falls through to
    // the base class.
    if (event->matches(QKeySequence::Copy) && currentIndex().isValid()) {
        QApplication::clipboard()->setText(currentIndex().data(Qt::DisplayRole).toString());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
