#pragma once

#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_style.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class MaterialTableView;
class TablePageModel;
class TablePaginator;

// A table that shows its rows a page at a time, with the paginator below it. Changing the rows
// per page keeps the first row shown on the new page; sorting keeps the page.
class PaginatedTable : public QWidget
{
    Q_OBJECT

public:
    explicit PaginatedTable(const TableStyle &style = {}, QWidget *parent = nullptr);

    void setDataSource(TableDataSource *source);
    TableDataSource *dataSource() const { return m_source; }

    void setRowsPerPageOptions(const QList<int> &options);
    int rowsPerPage() const;
    void setRowsPerPage(int rowsPerPage);
    int firstRowIndex() const;
    int pageCount() const;
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();

    MaterialTableView *view() const { return m_view; }
    TablePaginator *paginator() const { return m_paginator; }

signals:
    void rowsPerPageChanged(int rowsPerPage);

private:
    int rowCount() const;
    void showFrom(int firstRow);
    void refreshPaginator();

    QPointer<TableDataSource> m_source;
    TablePageModel *m_page;
    MaterialTableView *m_view;
    TablePaginator *m_paginator;
};
