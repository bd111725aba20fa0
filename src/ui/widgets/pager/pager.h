#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QToolButton;

// A row of page numbers between a previous and a next button. The current number is drawn
// filled in the primary colour; previous is enabled above the first page, next below the last;
// tapping a number makes it current. Keyboard users reach every button by Tab.
class Pager : public QWidget
{
    Q_OBJECT

public:
    explicit Pager(int pageCount, QWidget *parent = nullptr);

    int pageCount() const { return int(m_numbers.size()); }
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);

    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QAbstractButton *numberButton(int page) const;

signals:
    void currentPageChanged(int page);

private:
    void sync();

    int m_current = 1;
    QToolButton *m_previous;
    QToolButton *m_next;
    QList<QAbstractButton *> m_numbers;
};
