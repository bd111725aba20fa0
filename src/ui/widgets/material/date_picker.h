#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class AlertDialog;
class QToolButton;
class ThemedLabel;

// The month grid of the date picker: weekday initials and the days of one month, today
// outlined, the selected day filled. Arrow keys move the selection by days and weeks, Page Up
// and Page Down by months.
class CalendarMonthView : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarMonthView(QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate &date);
    // The month shown (its first day).
    QDate month() const { return m_month; }
    void setMonth(const QDate &anyDayOfMonth);
    void setToday(const QDate &today)
    {
        m_today = today;
        update();
    }
    // Days outside [first, last] are shown dimmed and cannot be chosen (no limit when invalid).
    void setDateRange(const QDate &first, const QDate &last);
    bool isSelectable(const QDate &date) const;
    // The cell of a day of the shown month, in widget coordinates.
    QRect dayRect(const QDate &date) const;

    QSize sizeHint() const override;

signals:
    void selectedDateChanged(const QDate &date);
    void monthChanged(const QDate &month);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int firstColumnOffset() const;
    QDate dateAt(const QPoint &pos) const;

    QDate m_selected;
    QDate m_month;
    QDate m_today;
    QDate m_hovered;
    QDate m_first;
    QDate m_last;
};

// The Material date picker dialog: "Select date", the chosen date, month navigation, the month
// grid and "Cancel" / "OK". The result is the chosen date, or nothing when cancelled. With
// `first` and `last` only the days between them (inclusive) can be chosen.
class DatePickerDialog
{
public:
    static AlertDialog *open(QWidget *anchor, const QDate &initial,
                             std::function<void(std::optional<QDate>)> done = {},
                             const QDate &first = {}, const QDate &last = {});
};
