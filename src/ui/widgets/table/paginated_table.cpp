/*
 * Stacks a MaterialTableView above a TablePaginator and shows one page of a TableDataSource
 * through a TablePageModel. The paginator's requests go to the show methods, which clamp the first
 * row to the last page and pass it to the page model; each change of page or page size is followed
 * by refreshPaginator, so the paginator shows the current state. Cell widgets come from factories
 * kept per column and are created for the rows of each new page after every page-model reset,
 * given the source row.
 */
#include "ui/widgets/table/paginated_table.h"

#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_page_model.h"
#include "ui/widgets/table/table_paginator.h"

#include <QVBoxLayout>

PaginatedTable::PaginatedTable(const TableStyle &style, QWidget *parent)
    : QWidget(parent)
    , m_page(new TablePageModel(this))
    , m_view(new MaterialTableView(style, this))
    , m_paginator(new TablePaginator(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Stretch 1 gives the view all spare height; the paginator keeps its own.
    column->addWidget(m_view, 1);
    column->addWidget(m_paginator);
    // The page model is set before any source, so the source passed later through setDataSource
    // stays the view's sorting source.
    m_view->setModel(m_page);
    // Ten rows per page by default; this also makes ten the page size, since the page model's size
    // is not yet in the list.
    setRowsPerPageOptions({10});

    connect(m_paginator, &TablePaginator::rowsPerPageChosen, this, &PaginatedTable::setRowsPerPage);
    connect(m_paginator, &TablePaginator::firstPageRequested, this, &PaginatedTable::showFirstPage);
    connect(m_paginator, &TablePaginator::previousPageRequested, this,
            &PaginatedTable::showPreviousPage);
    connect(m_paginator, &TablePaginator::nextPageRequested, this, &PaginatedTable::showNextPage);
    connect(m_paginator, &TablePaginator::lastPageRequested, this, &PaginatedTable::showLastPage);
    // Each reset of the page model, whether from a new page or from the source, updates the
    // paginator's counts.
    connect(m_page, &QAbstractItemModel::modelReset, this, &PaginatedTable::refreshPaginator);
    // The view drops the cell widgets of the old page on a reset (it runs first, connected by
    // setModel above); the new page gets its own.
    connect(m_page, &QAbstractItemModel::modelReset, this, &PaginatedTable::installCellWidgets);
}

void PaginatedTable::setRowsPerPageChooserShown(bool shown)
{
    m_paginator->setRowsPerPageShown(shown);
}

void PaginatedTable::setCellWidgets(int column, CellWidgetFactory factory)
{
    // Factories accumulate: a second factory for the same column only fills the cells that are
    // still empty.
    m_cellWidgets.append({column, std::move(factory)});
    installCellWidgets();
}

QWidget *PaginatedTable::cellWidget(int pageRow, int column) const
{
    return m_view->indexWidget(m_page->index(pageRow, column));
}

void PaginatedTable::installCellWidgets()
{
    for (const auto &[column, factory] : std::as_const(m_cellWidgets)) {
        for (int r = 0; r < m_page->rowCount(); ++r) {
            const QModelIndex cell = m_page->index(r, column);
            // Cells that already hold a widget are skipped, so repeated calls replace nothing.
            // Example: a page starting at row 20 gives page row 3 the widget made for source row
            // 23.
            if (cell.isValid() && !m_view->indexWidget(cell))
                m_view->setIndexWidget(cell, factory(m_page->firstRow() + r));
        }
    }
}

void PaginatedTable::setDataSource(TableDataSource *source)
{
    m_source = source;
    m_view->setDataSource(source);
    m_page->setSourceModel(source);
    refreshPaginator();
}

void PaginatedTable::setRowsPerPageOptions(const QList<int> &options)
{
    m_paginator->setRowsPerPageOptions(options);
    // A page size that is missing from the new options is replaced by the first one; an empty list
    // leaves it unchanged.
    if (!options.isEmpty() && !options.contains(rowsPerPage()))
        setRowsPerPage(options.first());
    refreshPaginator();
}

int PaginatedTable::rowsPerPage() const
{
    return m_page->pageSize();
}

int PaginatedTable::firstRowIndex() const
{
    return m_page->firstRow();
}

int PaginatedTable::rowCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

int PaginatedTable::pageCount() const
{
    const int rows = rowCount();
    // An empty source still counts as one page. Example: 25 rows at 10 per page give 3 pages.
    return rows == 0 ? 1 : (rows + rowsPerPage() - 1) / rowsPerPage();
}

void PaginatedTable::setRowsPerPage(int rowsPerPage)
{
    if (rowsPerPage <= 0 || rowsPerPage == this->rowsPerPage())
        return;
    // The page that holds the row shown first so far.
    const int first = firstRowIndex() / rowsPerPage * rowsPerPage;
    m_page->setPage(first, rowsPerPage);
    refreshPaginator();
    emit rowsPerPageChanged(rowsPerPage);
}

void PaginatedTable::showFrom(int firstRow)
{
    // Example: 25 rows, 10 per page: lastStart is 20, so next from 20 stays at 20 and previous
    // from 0 stays at 0.
    const int lastStart = (pageCount() - 1) * rowsPerPage();
    m_page->setPage(qBound(0, firstRow, lastStart), rowsPerPage());
    refreshPaginator();
}

void PaginatedTable::showFirstPage()
{
    showFrom(0);
}

void PaginatedTable::showPreviousPage()
{
    showFrom(firstRowIndex() - rowsPerPage());
}

void PaginatedTable::showNextPage()
{
    showFrom(firstRowIndex() + rowsPerPage());
}

void PaginatedTable::showLastPage()
{
    showFrom((pageCount() - 1) * rowsPerPage());
}

void PaginatedTable::refreshPaginator()
{
    m_paginator->setState(firstRowIndex(), rowsPerPage(), rowCount());
}
