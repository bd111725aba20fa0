#pragma once

#include <QWidget>

class InvoiceTableDataSource;
class MaterialTableView;
class Pager;
class QBoxLayout;
class QLabel;
class RowCheckBoxes;
class RowSelection;

// The invoice table card: a header with the search field, the add button and the two filters
// (in one row in windows wider than 850, else the filters under the search), the eight invoices
// with a selection box per row and a select-all box, and a footer with the fixed "Showing" text
// and a pager of two pages whose number is only highlighted. Search, add, filters and the row
// actions do nothing.
class InvoiceTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceTableWidget(QWidget *parent = nullptr);

    MaterialTableView *table() const { return m_table; }
    InvoiceTableDataSource *dataSource() const { return m_source; }
    RowSelection *selection() const { return m_selection; }
    RowCheckBoxes *checkBoxes() const { return m_boxes; }
    Pager *pager() const { return m_pager; }
    QLabel *showingText() const { return m_showing; }
    // Whether the filters stand in the search field's row.
    bool headerInOneRow() const;

    static constexpr int kOneRowWindowWidth = 850;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFooter();
    void arrangeHeader();

    QBoxLayout *m_headerLayout = nullptr;
    InvoiceTableDataSource *m_source;
    MaterialTableView *m_table;
    RowSelection *m_selection;
    RowCheckBoxes *m_boxes;
    Pager *m_pager = nullptr;
    QLabel *m_showing = nullptr;
};
