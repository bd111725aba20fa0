/*
 * Draws the heading row of a MaterialTableView and handles pointer and tooltip events on it,
 * reading the table's style and data source through the view. paintEvent fills the row, then walks
 * the sections in visual order, places each where the view puts its column and hands it to
 * paintSection. paintSection draws the fill, the divider or border, the sort arrow and the
 * shortened heading text inside contentRect. contentWidth is also what the view uses to size
 * columns, so the width a column is given and the room its heading is painted in come from the
 * same insets. isSortable checks every index against the source's column list.
 */
#include "ui/widgets/table/material_table_header.h"

#include "core/localization.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_metrics.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using PaintUtil::scheme;
using quillary::SchemeColor;

MaterialTableHeader::MaterialTableHeader(MaterialTableView *view)
    : QHeaderView(Qt::Horizontal, view)
    , m_view(view)
{
    // Clickable sections emit sectionClicked, which the view connects to sortByColumn; Qt's own
    // sort indicator stays off because paintSection draws its own arrow.
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // With mouse tracking on, mouseMoveEvent arrives without a pressed button, so the cursor can
    // change as it passes over sortable headings.
    setMouseTracking(true);
    // Widths are set only by the view's layoutColumns, never by dragging a section edge.
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize MaterialTableHeader::sizeHint() const
{
    // The height comes from the style rather than the font, so the row is headingRowHeight tall
    // whatever the theme's text size.
    return {QHeaderView::sizeHint().width(), m_view->tableStyle().headingRowHeight};
}

bool MaterialTableHeader::isSortable(int logicalIndex) const
{
    const TableDataSource *source = m_view->dataSource();
    // False when there is no source, or when the index lies outside its columns (logicalIndexAt
    // gives -1 past the last section), or when the column is not marked sortable.
    return source && logicalIndex >= 0 && logicalIndex < source->columns().size()
        && source->columns()[logicalIndex].sortable;
}

QFont MaterialTableHeader::headingFont()
{
    QFont font = PaintUtil::font(Theme::current(), quillary::TextStyleRole::titleSmall);
    font.setWeight(QFont::Bold);
    return font;
}

int MaterialTableHeader::contentWidth(int logicalIndex) const
{
    const QString text
        = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    // A sortable column reserves the arrow and its gap even while it is not the sorted one, so the
    // width does not jump when sorting moves to another column.
    return QFontMetrics(headingFont()).horizontalAdvance(text)
        + (isSortable(logicalIndex) ? TableMetrics::kSortArrowSize + TableMetrics::kSortArrowGap
                                    : 0);
}

QRect MaterialTableHeader::contentRect(int logicalIndex, const QRect &section) const
{
    const TableStyle &style = m_view->tableStyle();
    // With no model, one column is assumed so the end-inset lookup still has a count.
    const int columns = model() ? model()->columnCount() : 1;
    int start = style.cellStartInset(logicalIndex);
    int end = style.cellEndInset(logicalIndex, columns);
    const int leastStart = style.compactStartInset(logicalIndex);
    const int leastEnd = style.compactEndInset(logicalIndex, columns);
    // Cut what is missing evenly from both insets (the start first), each down to its compact
    // one.
    int missing = contentWidth(logicalIndex) + start + end - section.width();
    // Example: insets 16 and 9, compact 8 and 8, content needing 12 px more than the section
    // gives. fromStart is 6 (half, rounded up), leaving 6. The end can give only 1, leaving 5, and
    // the start then gives its last 2, ending at 8 and 8 with 3 px still short, which the text
    // loses to elision. A negative shortfall is bounded to 0, so the insets stay whole.
    const int fromStart = qBound(0, (missing + 1) / 2, start - leastStart);
    start -= fromStart;
    missing -= fromStart;
    const int fromEnd = qBound(0, missing, end - leastEnd);
    end -= fromEnd;
    missing -= fromEnd;
    start -= qBound(0, missing, start - leastStart);
    // In right-to-left layouts the start inset is on the right, so the two insets swap sides.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return section.adjusted(rtl ? end : start, 0, -(rtl ? start : end), 0);
}

void MaterialTableHeader::paintEvent(QPaintEvent *event)
{
    // The heading row is filled across the whole width, also past the last column. Each heading
    // is painted where the view puts its column's cells: QHeaderView's own painting places the
    // sections one pixel off in right-to-left layouts and lets the style paint the pixel left
    // over.
    const TableStyle &style = m_view->tableStyle();
    QPainter painter(viewport());
    // Filling the whole viewport first covers the strip past the last section, which no section
    // paints.
    if (style.headingFilled)
        painter.fillRect(viewport()->rect(),
                         scheme(Theme::current(), SchemeColor::primaryContainer));
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        // sectionViewportPosition already allows for scrolling and layout direction.
        const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical),
                         viewport()->height());
        // Only sections that meet the region being repainted are drawn.
        if (rect.intersects(event->rect()))
            paintSection(&painter, rect, logical);
    }
}

void MaterialTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const TableStyle &style = m_view->tableStyle();
    const quillary::ThemeData &theme = Theme::current();
    // The painter is shared by every section, so the font and pen set below are undone at the end.
    painter->save();
    if (style.headingFilled)
        painter->fillRect(rect, scheme(theme, SchemeColor::primaryContainer));
    const QColor line
        = style.bordered ? scheme(theme, SchemeColor::outline) : theme.dividerColor.toQColor();
    // A bordered table always uses a 1 px outline-coloured line; otherwise the divider uses the
    // style's thickness, and a thickness of 0 draws nothing.
    const int thickness = style.bordered ? 1 : style.dividerThickness;
    if (thickness > 0)
        painter->fillRect(
            QRect(rect.left(), rect.bottom() - thickness + 1, rect.width(), thickness), line);
    if (style.bordered) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The column border goes on the section's trailing edge: right in left-to-right, left in
        // right-to-left.
        painter->fillRect(QRect(rtl ? rect.left() : rect.right(), rect.top(), 1, rect.height()),
                          line);
    }

    painter->setFont(headingFont());
    painter->setPen(scheme(theme, SchemeColor::primary));
    const QString text
        = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const auto alignment = Qt::Alignment(
        model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                : int(Qt::AlignLeading | Qt::AlignVCenter));
    QRect content = contentRect(logicalIndex, rect);
    const TableDataSource *source = m_view->dataSource();
    const bool sorted
        = source && isSortable(logicalIndex) && source->sortedColumn() == logicalIndex;
    // visualAlignment turns leading and trailing into left and right for the layout direction, so
    // the side test below can read AlignRight alone.
    const Qt::Alignment visual = QStyle::visualAlignment(layoutDirection(), alignment);
    if (sorted) {
        // The arrow sits on the inner side of the heading: after a start-aligned heading, before
        // an end-aligned one.
        const int room = TableMetrics::kSortArrowSize + TableMetrics::kSortArrowGap;
        const int textWidth
            = qMin(painter->fontMetrics().horizontalAdvance(text), qMax(0, content.width() - room));
        const bool textOnLeft = !(visual & Qt::AlignRight);
        const int arrowLeft = textOnLeft ? content.left() + textWidth + TableMetrics::kSortArrowGap
                                         : content.right() - textWidth - room + 1;
        // The content loses the arrow's room on the arrow's side, so the elision below leaves the
        // arrow clear.
        if (textOnLeft)
            content.setRight(content.right() - room);
        else
            content.setLeft(content.left() + room);
        const QRect arrow(arrowLeft,
                          rect.top() + (rect.height() - TableMetrics::kSortArrowSize) / 2,
                          TableMetrics::kSortArrowSize, TableMetrics::kSortArrowSize);
        MaterialIcon::paint(*painter, arrow,
                            source->sortedAscending() ? QStringLiteral("arrow_upward")
                                                      : QStringLiteral("arrow_downward"),
                            scheme(theme, SchemeColor::primary));
    }
    // Bounded to 0 so that a section narrower than its insets elides the text to nothing rather
    // than passing a negative width.
    const QString shown
        = painter->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, content.width()));
    painter->drawText(content, int(visual), shown);
    painter->restore();
}

void MaterialTableHeader::mouseMoveEvent(QMouseEvent *event)
{
    // Only sortable headings get the pointing hand; -1 from an empty stretch fails isSortable and
    // gets the arrow cursor.
    setCursor(isSortable(logicalIndexAt(event->position().toPoint())) ? Qt::PointingHandCursor
                                                                      : Qt::ArrowCursor);
    QHeaderView::mouseMoveEvent(event);
}

bool MaterialTableHeader::viewportEvent(QEvent *event)
{
    // A sortable heading's tooltip names the sort key in the platform's notation and returns true
    // so the base class shows nothing else; every other event, and tooltips over other headings,
    // go on to QHeaderView.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int column = logicalIndexAt(help->pos());
        if (isSortable(column)) {
            QToolTip::showText(
                help->globalPos(),
                trKey("common.sortColumnTip",
                      {MaterialTableView::sortKey().toString(QKeySequence::NativeText)}),
                viewport());
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}
