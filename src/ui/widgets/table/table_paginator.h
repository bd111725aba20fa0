#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;

// The controls under a paginated table: rows per page, the range shown ("11–20 of 57") and the
// first, previous, next and last page buttons. It shows a state it is given and reports what the
// user asks for.
class TablePaginator : public QWidget
{
    Q_OBJECT

public:
    explicit TablePaginator(QWidget *parent = nullptr);

    void setRowsPerPageOptions(const QList<int> &options);
    // Whether the rows-per-page chooser shows (it does unless hidden).
    void setRowsPerPageShown(bool shown);
    // Shows rows firstRow + 1 to firstRow + rowsPerPage of rowCount.
    void setState(int firstRow, int rowsPerPage, int rowCount);

    static QString rangeText(int firstRow, int rowsPerPage, int rowCount);

    QComboBox *rowsPerPageBox() const { return m_rowsPerPage; }
    QLabel *rangeLabel() const { return m_range; }
    QToolButton *firstButton() const { return m_first; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *lastButton() const { return m_last; }

signals:
    void rowsPerPageChosen(int rowsPerPage);
    void firstPageRequested();
    void previousPageRequested();
    void nextPageRequested();
    void lastPageRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyIcons();

    QLabel *m_caption;
    QComboBox *m_rowsPerPage;
    QLabel *m_range;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
};
