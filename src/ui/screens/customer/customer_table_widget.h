#pragma once

#include <QWidget>

class CustomerDataSource;
class PaginatedTable;
class QToolButton;

// The customer table: 5, 10 or 20 rows a page (5 at first) chosen under it, sortable headings
// ("Id" ascending at first) and an edit button per row that does nothing. The box is 400 high;
// below 1100 wide the table scrolls sideways.
class CustomerTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomerTableWidget(QWidget *parent = nullptr);

    PaginatedTable *table() const { return m_table; }
    CustomerDataSource *source() const { return m_source; }
    // The edit button of the row shown at `pageRow` (null: none).
    QToolButton *editButton(int pageRow) const;

    static constexpr int kBoxHeight = 400;

private:
    CustomerDataSource *m_source;
    PaginatedTable *m_table;
};
