#pragma once

#include "ui/widgets/table/table_data_source.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The value a row is sorted by: a number (compared numerically) or a text (compared by UTF-16
// code unit, so upper case sorts before lower case).
using TableSortKey = std::variant<qint64, QString>;

// A column of a list of `Row`s: how a cell shows the row, and, for a sortable column, the value
// the rows are sorted by.
template<class Row> struct ListTableColumn
{
    TableColumn column;
    std::function<QString(const Row &)> text;
    std::function<TableSortKey(const Row &)> sortKey; // empty: the column does not sort
};

// A table data source over a list of rows: its own list, or a list that outlives it (then sorting
// reorders that list for everyone who shows it).
template<class Row> class ListTableDataSource : public TableDataSource
{
public:
    explicit ListTableDataSource(QList<ListTableColumn<Row>> columns, QList<Row> rows = {},
                                 QObject *parent = nullptr)
        : TableDataSource(headings(columns), parent)
        , m_listColumns(std::move(columns))
        , m_own(std::move(rows))
        , m_rows(&m_own)
    { }
    ListTableDataSource(QList<ListTableColumn<Row>> columns, QList<Row> *sharedRows,
                        QObject *parent = nullptr)
        : TableDataSource(headings(columns), parent)
        , m_listColumns(std::move(columns))
        , m_rows(sharedRows)
    { }

    const QList<Row> &rows() const { return *m_rows; }
    // The row at `index`; none at or past the end.
    const Row *row(int index) const
    {
        return index >= 0 && index < m_rows->size() ? &(*m_rows)[index] : nullptr;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows->size());
    }
    QString cellText(int rowIndex, int column) const override
    {
        const Row *r = row(rowIndex);
        return r && column >= 0 && column < m_listColumns.size() ? m_listColumns[column].text(*r)
                                                                 : QString();
    }

    // Reorders the rows in place by the values `extractor` takes from them, ascending or
    // descending (rows with equal values keep their order), then tells the views.
    template<class Extractor> void sort(Extractor &&extractor, bool ascending)
    {
        using Key = std::decay_t<std::invoke_result_t<Extractor &, const Row &>>;
        std::vector<std::pair<Key, qsizetype>> keyed;
        keyed.reserve(std::size_t(m_rows->size()));
        for (qsizetype i = 0; i < m_rows->size(); ++i)
            keyed.emplace_back(extractor(std::as_const(*m_rows)[i]), i);
        if (ascending)
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
        else
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto &a, const auto &b) { return b.first < a.first; });
        beginResetModel();
        // Row p takes the row that was at keyed[p].second: each cycle of that permutation is
        // followed once, moving rows in place, so no second list is allocated.
        Row *data = m_rows->data();
        std::vector<bool> placed(keyed.size(), false);
        for (std::size_t start = 0; start < keyed.size(); ++start) {
            if (placed[start])
                continue;
            Row held = std::move(data[start]);
            std::size_t p = start;
            for (;;) {
                placed[p] = true;
                const auto from = std::size_t(keyed[p].second);
                if (from == start) {
                    data[p] = std::move(held);
                    break;
                }
                data[p] = std::move(data[from]);
                p = from;
            }
        }
        endResetModel();
    }

    bool sortColumn(int column, bool ascending) override
    {
        if (column < 0 || column >= m_listColumns.size() || !m_listColumns[column].sortKey)
            return false;
        sort(m_listColumns[column].sortKey, ascending);
        setSortedOrder(column, ascending);
        emit sorted(column, ascending);
        return true;
    }

protected:
    QList<Row> &mutableRows() { return *m_rows; }

private:
    static QList<TableColumn> headings(const QList<ListTableColumn<Row>> &columns)
    {
        QList<TableColumn> out;
        for (const ListTableColumn<Row> &c : columns) {
            TableColumn heading = c.column;
            heading.sortable = bool(c.sortKey);
            out << heading;
        }
        return out;
    }

    QList<ListTableColumn<Row>> m_listColumns;
    QList<Row> m_own;
    QList<Row> *m_rows;
};
