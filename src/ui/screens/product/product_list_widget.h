#pragma once

#include <QWidget>

class PaginatedTable;
class ProductDataSource;
class QToolButton;

// The product table: five rows a page (no rows-per-page chooser), sortable headings, and an
// edit button per row that shows "Editing" and the product's name in a snack bar. The box is
// 400 high; below 900 wide the table scrolls sideways.
class ProductListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProductListWidget(QWidget *parent = nullptr);

    PaginatedTable *table() const { return m_table; }
    ProductDataSource *source() const { return m_source; }
    // The edit button of the row shown at `pageRow` (null: none).
    QToolButton *editButton(int pageRow) const;

    static constexpr int kBoxHeight = 400;
    static QString editingText(const QString &productName);

private:
    void edit(int row);

    ProductDataSource *m_source;
    PaginatedTable *m_table;
};
