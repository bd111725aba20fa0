#pragma once

#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_style.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class MaterialTableView;
class TablePageModel;
class TablePaginator;

// A table that shows its rows a page at a time, with the paginator below it. Changing the rows
// per page keeps the first row shown on the new page; sorting keeps the page. A column can hold
// a widget per row (a button, say), made afresh for the rows of each page shown.
class PaginatedTable : public QWidget
{
    Q_OBJECT

public:
    // Makes the widget of a row's cell; `row` is the row's index in the data source.
    using CellWidgetFactory = std::function<QWidget *(int row)>;

    explicit PaginatedTable(const TableStyle &style = {}, QWidget *parent = nullptr);

    void setDataSource(TableDataSource *source);
    TableDataSource *dataSource() const { return m_source; }

    void setRowsPerPageOptions(const QList<int> &options);
    // Hides (or shows again) the rows-per-page chooser; the options stay configured.
    void setRowsPerPageChooserShown(bool shown);
    // Fills `column` of every row shown with a widget made by `factory`.
    void setCellWidgets(int column, CellWidgetFactory factory);
    // The widget in `column` of the row shown at `pageRow` (null: none).
    QWidget *cellWidget(int pageRow, int column) const;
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
    void installCellWidgets();

    QList<std::pair<int, CellWidgetFactory>> m_cellWidgets;
    QPointer<TableDataSource> m_source;
    TablePageModel *m_page;
    MaterialTableView *m_view;
    TablePaginator *m_paginator;
};
