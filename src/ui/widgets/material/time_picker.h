#pragma once

#include <QTime>
#include <QWidget>
#include <functional>
#include <optional>

class AlertDialog;

// The clock face and time fields of the time picker: hour and minute boxes (the active one
// chosen on the dial), AM/PM for 12-hour locales, and the dial with its hand. Choosing an hour
// moves on to the minutes. Up and Down change the active field; Tab switches between them.
// In input mode the dial gives way to typing: digits fill the active box (a complete hour moves
// on to the minutes), Backspace takes the last digit back, A and P choose the half of the day.
class TimePickerPanel : public QWidget
{
    Q_OBJECT

public:
    enum class EntryMode { dial, input };

    explicit TimePickerPanel(const QTime &initial, QWidget *parent = nullptr);

    QTime time() const { return m_time; }
    void setTime(const QTime &time);
    bool choosingMinutes() const { return m_minutes; }
    void setChoosingMinutes(bool minutes);
    bool uses24Hours() const { return m_24h; }
    void set24Hours(bool on);
    EntryMode entryMode() const { return m_mode; }
    void setEntryMode(EntryMode mode);

    // The dial's centre and the position of a value on it (hours 1..12 or 0..23, minutes).
    QPointF dialCentre() const;
    QPointF dialPosition(int value, bool minutes) const;

    QSize sizeHint() const override;

signals:
    void timeChanged(const QTime &time);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRectF hourBox() const;
    QRectF minuteBox() const;
    QRectF amBox() const;
    QRectF pmBox() const;
    QRectF dialRect() const;
    void pickOnDial(const QPointF &pos);
    // Input mode: one typed digit into the active box; false when it cannot be part of a time.
    bool typeDigit(int digit);
    void eraseDigit();
    QString boxText(bool minutes) const;

    QTime m_time;
    bool m_minutes = false;
    bool m_24h = false;
    bool m_dragging = false;
    EntryMode m_mode = EntryMode::dial;
    QString m_typed; // digits typed into the active box so far (input mode)
};

// The Material time picker dialog: "Select time", the panel and "Cancel" / "OK"; starts at the
// given time, and a button beside the actions switches between the dial and typing ("Enter
// time"). The result is the chosen time, or nothing when cancelled.
class TimePickerDialog
{
public:
    static AlertDialog *open(QWidget *anchor, const QTime &initial,
                             std::function<void(std::optional<QTime>)> done = {});
};
