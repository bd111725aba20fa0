#pragma once

#include <QList>
#include <QWidget>

class InvoiceFormLines;
class QGridLayout;
class QLabel;
class QToolButton;
class TextField;

// The editable table of the invoice form's item lines: position, description, quantity, unit
// price, amount and a delete button per line, under the column headings; scrolls sideways when
// too wide. Every edit goes into the lines at once and is announced with linesChanged.
class InvoiceItemsTable : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceItemsTable(InvoiceFormLines &lines, QWidget *parent = nullptr);

    // Builds the rows again from the lines (after a line was added or removed).
    void rebuild();

    // One row's widgets (for the tests and the form).
    struct Row
    {
        QLabel *position;
        TextField *description;
        TextField *quantity;
        TextField *unitPrice;
        QLabel *amount;
        QToolButton *remove;
    };
    const QList<Row> &rows() const { return m_rows; }

signals:
    void linesChanged();

private:
    void addHeading(const QString &text, int column, bool numeric);
    void addRow(int index);
    void removeLine(int index);

    InvoiceFormLines &m_lines;
    QGridLayout *m_grid;
    QList<Row> m_rows;
};
