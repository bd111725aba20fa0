/*
 * A proxy that shows a window of m_size rows starting at m_first; page row r is source row r +
 * m_first. Row insertions and removals, column changes, layout changes and source resets all reset
 * the whole page, because the window's contents shift. dataChanged is clipped to the window and
 * re-emitted in page rows. Vertical header sections are shifted the same way. Cells with no text
 * can be named after the naming view's index widget.
 */
#include "ui/widgets/table/table_page_model.h"

#include "ui/widgets/table/table_cell_names.h"

#include <QAbstractItemView>

TablePageModel::TablePageModel(QObject *parent)
    : QAbstractProxyModel(parent)
{ }

void TablePageModel::setSourceModel(QAbstractItemModel *source)
{
    // One reset wraps the disconnect and the switch, so views never see a mix of the old and new
    // sources.
    beginResetModel();
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        const auto reset = [this] {
            beginResetModel();
            endResetModel();
        };
        connect(source, &QAbstractItemModel::modelReset, this, reset);
        connect(source, &QAbstractItemModel::layoutChanged, this, reset);
        connect(source, &QAbstractItemModel::rowsInserted, this, reset);
        connect(source, &QAbstractItemModel::rowsRemoved, this, reset);
        connect(source, &QAbstractItemModel::columnsInserted, this, reset);
        connect(source, &QAbstractItemModel::columnsRemoved, this, reset);
        connect(source, &QAbstractItemModel::dataChanged, this,
                &TablePageModel::onSourceDataChanged);
        connect(source, &QAbstractItemModel::headerDataChanged, this,
                &QAbstractItemModel::headerDataChanged);
    }
    endResetModel();
}

void TablePageModel::setPage(int firstRow, int pageSize)
{
    // A negative first row becomes 0 and a size below 1 becomes 1; if the page is unchanged, no
    // reset is made.
    firstRow = qMax(0, firstRow);
    pageSize = qMax(1, pageSize);
    if (firstRow == m_first && pageSize == m_size)
        return;
    beginResetModel();
    m_first = firstRow;
    m_size = pageSize;
    endResetModel();
}

QModelIndex TablePageModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TablePageModel::parent(const QModelIndex &) const
{
    return {};
}

int TablePageModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    // For example, 23 source rows from first 20 with size 10 give 3 rows; from first 30 the −7 is
    // bounded to 0.
    return qBound(0, sourceModel()->rowCount() - m_first, m_size);
}

int TablePageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex TablePageModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    return sourceModel()->index(proxyIndex.row() + m_first, proxyIndex.column());
}

QModelIndex TablePageModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    // Source rows before or after the window fail index()'s range checks and map to an invalid
    // index.
    return index(sourceIndex.row() - m_first, sourceIndex.column());
}

QVariant TablePageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return {};
    if (orientation == Qt::Vertical)
        section += m_first;
    return sourceModel()->headerData(section, orientation, role);
}

void TablePageModel::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    // For example, with first 20 and 10 rows shown, a change to source rows 18–25 becomes page
    // rows 0–5. A change wholly outside the window gives first > last and is dropped.
    const int first = qMax(topLeft.row(), m_first) - m_first;
    const int last = qMin(bottomRight.row(), m_first + rowCount() - 1) - m_first;
    if (first > last)
        return;
    emit dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()), roles);
}

QVariant TablePageModel::data(const QModelIndex &proxyIndex, int role) const
{
    const QVariant value = QAbstractProxyModel::data(proxyIndex, role);
    // The nested call asks for DisplayRole, so it takes the plain base path. The fallback applies
    // only when both accessible and display text are empty; a TableDataSource source has already
    // tried its own naming view by then.
    if (role == Qt::AccessibleTextRole && value.toString().isEmpty()
        && data(proxyIndex, Qt::DisplayRole).toString().isEmpty())
        return indexWidgetName(m_namingView, proxyIndex);
    return value;
}

void TablePageModel::setNamingView(QAbstractItemView *view)
{
    m_namingView = view;
}
