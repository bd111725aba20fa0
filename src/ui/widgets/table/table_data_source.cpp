/*
 * Base of the table models: subclasses supply rowCount and cellText, and may override the
 * subtitle, icon and sort hooks. This class derives the column count, header text and alignment
 * from the column list and builds each data() role from those hooks. It records the current sort
 * for the heading's accessible description and, for cells with no text, falls back to the name of
 * the naming view's index widget.
 */
#include "ui/widgets/table/table_data_source.h"

#include "core/localization.h"
#include "ui/widgets/table/table_cell_names.h"

#include <QAbstractItemView>

TableDataSource::TableDataSource(QList<TableColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{ }

QString TableDataSource::cellSubtitle(int, int) const
{
    return {};
}

TableCellIcon TableDataSource::cellIcon(int, int) const
{
    return {};
}

// The base cannot sort: it reports false and leaves the recorded order untouched.
bool TableDataSource::sortColumn(int, bool)
{
    return false;
}

void TableDataSource::setSortedOrder(int column, bool ascending)
{
    m_sortedColumn = column;
    m_sortedAscending = ascending;
}

int TableDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableDataSource::data(const QModelIndex &index, int role) const
{
    // Indexes past the row or column count return an empty variant, so cellText is never called
    // out of range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::AccessibleTextRole: {
        const QString subtitle = cellSubtitle(index.row(), index.column());
        const QString text = cellText(index.row(), index.column());
        // Only a cell with neither text nor subtitle falls back to its widget's name. m_namingView
        // is a QPointer, so a destroyed view reads as null, and indexWidgetName returns empty for
        // null.
        if (text.isEmpty() && subtitle.isEmpty())
            return indexWidgetName(m_namingView, index);
        // For example, text "Alice" with subtitle "Admin" reads "Alice, Admin".
        return subtitle.isEmpty() ? text : text + QStringLiteral(", ") + subtitle;
    }
    case TableCellRole::subtitle:
        return cellSubtitle(index.row(), index.column());
    case TableCellRole::icon: {
        const TableCellIcon icon = cellIcon(index.row(), index.column());
        // A null icon is returned as an invalid QVariant rather than a TableCellIcon.
        return icon.isNull() ? QVariant() : QVariant::fromValue(icon);
    }
    case Qt::TextAlignmentRole:
        return int((m_columns[index.column()].numeric ? Qt::AlignTrailing : Qt::AlignLeading)
                   | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TableDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the columns get Qt's default answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TableColumn &column = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return column.label;
    case Qt::TextAlignmentRole:
        return int((column.numeric ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    case Qt::AccessibleDescriptionRole:
        // The order a sortable heading puts the rows in now.
        if (!column.sortable)
            return {};
        // The initial -1 matches no section, so every sortable heading reads as not sorted until
        // setSortedOrder runs.
        if (m_sortedColumn != section)
            return trKey("common.notSorted");
        return trKey(m_sortedAscending ? "common.sortedAscending" : "common.sortedDescending");
    default:
        return {};
    }
}

Qt::ItemFlags TableDataSource::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TableDataSource::setNamingView(QAbstractItemView *view)
{
    m_namingView = view;
}
