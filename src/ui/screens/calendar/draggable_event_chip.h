#pragma once

#include "ui/screens/calendar/event_data_source.h"

#include <QTimer>
#include <QWidget>

class QMimeData;

// A coloured chip of the side panel that carries an event: a long press (500 ms) starts a drag
// whose floating copy (the label on the chip's colour) stays anchored where the chip was
// grabbed. The drag carries the event as kCalendarEventMimeType, a type of its own.
class DraggableEventChip : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kCalendarEventMimeType[] = "application/x-quillary-calendar-event";
    static constexpr int kLongPressMs = 500;

    DraggableEventChip(const QColor &color, const Event &event, const QString &label,
                       QWidget *parent = nullptr);

    const Event &event() const { return m_event; }
    QString label() const { return m_label; }
    QColor color() const { return m_color; }
    // What a drag of this chip carries, and the floating copy it shows.
    QMimeData *createMimeData() const;
    QPixmap dragPixmap() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void startDrag();

    QColor m_color;
    Event m_event;
    QString m_label;
    QTimer m_longPress;
    QPoint m_grab;
};
