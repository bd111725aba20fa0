/*
 * Draws and handles the hourly grid of the week and day views. placedAppointments turns each
 * visible day's timed appointments into boxes through CalendarDates::placeSideBySide. Painting and
 * the press hit test both use it together with dayColumn, so what is drawn and what is clicked
 * agree. Pointer and drag events go to the AppointmentDragDrop member. A drop becomes a start time
 * through dateTimeAt and is applied with the calendar's moveAppointment. Keyboard focus belongs to
 * the calendar, which this widget uses as its focus proxy.
 */
#include "ui/widgets/calendar/calendar_time_slots.h"

#include "ui/style/focus_ring.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/calendar_dates.h"
#include "ui/widgets/calendar/calendar_metrics.h"
#include "ui/widgets/calendar/event_calendar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

using namespace CalendarMetrics;
using quillary::SchemeColor;

namespace {
constexpr int kHours = 24;
// The shortest box in seconds: 30 minutes gives 1800.
constexpr qint64 kMinimumSecs = qint64(kMinimumAppointmentMinutes) * 60;

// At 48 pixels an hour, 90 minutes (5400 s) lies at 72 px.
qreal yOf(qint64 secsIntoDay)
{
    return secsIntoDay * kHourHeight / 3600.0;
}
} // namespace

// Made without a parent; the scroll area it is set on becomes its parent through setWidget.
CalendarTimeSlots::CalendarTimeSlots(EventCalendar *calendar)
    : QWidget(nullptr)
    , m_calendar(calendar)
    , m_drag(calendar)
{
    setFocusProxy(calendar);
    // A fixed height for all 24 hours (1152 px), so the scroll area scrolls it rather than
    // squeezing it.
    setFixedHeight(kHours * kHourHeight);
}

QSize CalendarTimeSlots::sizeHint() const
{
    // Preferred width is the ruler plus seven 80-pixel columns.
    return {kRulerWidth + 7 * 80, kHours * kHourHeight};
}

QRectF CalendarTimeSlots::dayColumn(int dayIndex) const
{
    // At least 1, so no date list makes a division by zero.
    const int days = std::max<int>(1, int(m_calendar->visibleDates().size()));
    // The width left after the ruler, never negative, split evenly between the days.
    const qreal w = std::max(0, width() - kRulerWidth) / qreal(days);
    QRectF r(kRulerWidth + dayIndex * w, 0, w, height());
    // Mirrors the rectangle across the widget. In right-to-left layouts the ruler is on the right
    // and day 0 is the column beside it.
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(width() - r.right());
    return r;
}

QList<CalendarTimeSlots::Placed> CalendarTimeSlots::placedAppointments() const
{
    QList<Placed> placed;
    const CalendarDataSource *source = m_calendar->dataSource();
    if (!source)
        return placed;
    const QList<QDate> dates = m_calendar->visibleDates();
    for (int d = 0; d < dates.size(); ++d) {
        const QDateTime dayStart(dates[d], QTime(0, 0));
        // The day's length is measured between its real midnights, not assumed to be 86400
        // seconds.
        const qint64 daySecs = dayStart.secsTo(QDateTime(dates[d].addDays(1), QTime(0, 0)));
        QList<int> timed;
        QList<CalendarDates::Interval> spans;
        for (int index : m_calendar->appointmentsOn(dates[d])) {
            if (source->isAllDay(index))
                continue;
            // The start is clamped so that a minimum-length box still fits before midnight. An
            // appointment begun on an earlier day starts at 0.
            const qint64 from = std::clamp(dayStart.secsTo(m_calendar->startOf(index)), qint64(0),
                                           daySecs - kMinimumSecs);
            // The end is clamped to the day, so one running past midnight stops at the bottom.
            const qint64 to
                = std::clamp(dayStart.secsTo(m_calendar->endOf(index)), qint64(0), daySecs);
            timed << index;
            // Every box lasts at least 30 minutes for both placement and drawing. E.g. 9:00 to
            // 9:10 becomes 9:00 to 9:30, so it can share width with a 9:20 appointment.
            spans << CalendarDates::Interval {from, std::max(to, from + kMinimumSecs)};
        }
        const QList<CalendarDates::Placement> places = CalendarDates::placeSideBySide(spans);
        // Insets of 1 px on the left and 3 px on the right keep boxes off the column lines.
        const QRectF column = dayColumn(d).adjusted(1, 0, -3, 0);
        for (int i = 0; i < timed.size(); ++i) {
            const qreal w = column.width() / places[i].columns;
            int slot = places[i].column;
            // In right-to-left layouts column 0 of a group is the rightmost slot.
            if (layoutDirection() == Qt::RightToLeft)
                slot = places[i].columns - 1 - slot;
            const qreal top = yOf(spans[i].start);
            // The pixel trimmed at the top, bottom and right separates neighbouring boxes.
            placed << Placed {
                timed[i], dates[d],
                QRectF(column.left() + slot * w, top + 1, w - 1, yOf(spans[i].end) - top - 2)};
        }
    }
    return placed;
}

QDateTime CalendarTimeSlots::dateTimeAt(const QPointF &pos) const
{
    const QList<QDate> dates = m_calendar->visibleDates();
    for (int d = 0; d < dates.size(); ++d) {
        if (!dayColumn(d).contains(pos))
            continue;
        const int snap = kDropSnapMinutes * 60;
        // Turns the pixel row into seconds, truncated to 15-minute steps. E.g. y = 100 gives 7500
        // s, which becomes 7200 s (2:00).
        const qint64 secs = qint64(pos.y() * 3600.0 / kHourHeight) / snap * snap;
        // Clamped to between 0 and 23:45 (86400 - 900), so the result stays on the column's day.
        return QDateTime(dates[d], QTime(0, 0)).addSecs(std::clamp<qint64>(secs, 0, 86400 - snap));
    }
    // Outside every day column, over the ruler or with no visible dates, the result is invalid.
    return {};
}

void CalendarTimeSlots::paintEvent(QPaintEvent *)
{
    const auto &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale = m_calendar->calendarLocale();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor lines = PaintUtil::scheme(theme, SchemeColor::outlineVariant);
    painter.setFont(PaintUtil::font(theme, quillary::TextStyleRole::labelSmall));
    // One line per hour across the day columns only, leaving out the ruler. Hour 0 gets no label,
    // whose box would start 8 px above the top edge.
    for (int h = 0; h < kHours; ++h) {
        const qreal y = h * kHourHeight;
        painter.setPen(QPen(lines, 1));
        painter.drawLine(QPointF(rtl ? 0 : kRulerWidth, y),
                         QPointF(rtl ? width() - kRulerWidth : width(), y));
        if (h == 0)
            continue;
        painter.setPen(PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant));
        // A 16-px label centred on its hour line, aligned towards the day columns.
        const QRectF label(rtl ? width() - kRulerWidth + 6 : 0, y - 8, kRulerWidth - 6, 16);
        painter.drawText(label, int(Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight)),
                         locale.toString(QTime(h, 0), QLocale::ShortFormat));
    }
    painter.setPen(QPen(lines, 1));
    const QList<QDate> dates = m_calendar->visibleDates();
    QStyleOption option;
    option.initFrom(m_calendar);
    // The focus ring is judged for the calendar, which holds the focus this widget proxies.
    const bool keyboardFocus = FocusRing::isVisible(&option, m_calendar);
    for (int d = 0; d < dates.size(); ++d) {
        const QRectF column = dayColumn(d);
        painter.drawLine(QPointF(rtl ? column.right() : column.left(), 0),
                         QPointF(rtl ? column.right() : column.left(), height()));
        if (dates[d] == m_calendar->selectedDate() && keyboardFocus) {
            painter.save();
            FocusRing::paint(painter, column.adjusted(4, 4, -4, -4), 0, column,
                             PaintUtil::scheme(theme, SchemeColor::secondary));
            painter.restore();
        }
    }
    // Boxes are drawn last, over the grid and the focus ring, through the calendar, so an
    // installed builder draws them.
    for (const Placed &p : placedAppointments()) {
        m_calendar->paintAppointment(painter,
                                     {.appointments = {p.index},
                                      .date = p.date,
                                      .bounds = p.rect,
                                      .source = m_calendar->dataSource()});
    }
}

void CalendarTimeSlots::mousePressEvent(QMouseEvent *event)
{
    // The calendar takes the focus, because this widget only proxies it.
    m_calendar->setFocus(Qt::MouseFocusReason);
    const QDateTime at = dateTimeAt(event->position());
    // A press inside a day column selects and activates that day, whether or not it hits a box.
    if (at.isValid())
        m_calendar->activateDate(at.date());
    int pressed = -1;
    // Later boxes are drawn over earlier ones, so the last hit is the one taken.
    for (const Placed &p : placedAppointments()) {
        if (p.rect.contains(event->position()))
            pressed = p.index;
    }
    // Gets -1 when no box lies under the pointer.
    m_drag.press(event->position().toPoint(), pressed);
    update();
}

void CalendarTimeSlots::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(event, this);
}

void CalendarTimeSlots::dragEnterEvent(QDragEnterEvent *event)
{
    m_drag.enter(event);
}

void CalendarTimeSlots::dragMoveEvent(QDragMoveEvent *event)
{
    // The helper is told whether the pointer is over a day column, where a drop has a time.
    m_drag.hover(event, dateTimeAt(event->position()).isValid());
}

void CalendarTimeSlots::dropEvent(QDropEvent *event)
{
    const QDateTime at = dateTimeAt(event->position());
    // A negative index means nothing moves, and the event is then left unaccepted.
    const int index = m_drag.drop(event, at.isValid());
    if (index < 0)
        return;
    // moveAppointment stores the shift, repaints and calls the drag-end handler before the drop is
    // accepted.
    m_calendar->moveAppointment(index, at);
    event->acceptProposedAction();
}
