#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

// A row of page numbers between a previous and a next button. The current number is drawn
// filled in the primary colour; previous is enabled above the first page, next below the last;
// tapping a number makes it current. Keyboard users reach every button by Tab. The row is padded
// 16 at its ends; in a narrower place that padding gives way first.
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

    QSize minimumSizeHint() const override;

signals:
    void currentPageChanged(int page);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void sync();
    int buttonsWidth() const;

    QHBoxLayout *m_row;
    int m_current = 1;
    QToolButton *m_previous;
    QToolButton *m_next;
    QList<QAbstractButton *> m_numbers;
};
