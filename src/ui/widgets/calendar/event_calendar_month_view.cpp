/*
 * Paints the month grid of an EventCalendar and maps points on it to days and appointments. Every
 * call reads the calendar's current visible dates, selection and appointments, so the view keeps
 * no layout of its own. Painting and hit-testing use the same cell geometry and the same rule for
 * how many appointments fit, so a press lands on the box that was drawn. A mouse press selects the
 * day and hands the press point and the appointment under it to the drag helper. The later move,
 * enter, hover and drop events go through that helper, and a drop moves the appointment to the day
 * under the pointer.
 */
#include "ui/widgets/calendar/event_calendar_month_view.h"

#include "ui/style/focus_ring.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/calendar/calendar_dates.h"
#include "ui/widgets/calendar/calendar_day_names.h"
#include "ui/widgets/calendar/calendar_metrics.h"
#include "ui/widgets/calendar/event_calendar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

using namespace CalendarMetrics;
using CalendarDates::kDaysPerWeek;
using CalendarDates::kMonthRows;
using quillary::SchemeColor;

EventCalendarMonthView::EventCalendarMonthView(EventCalendar *calendar)
    : QWidget(calendar)
    , m_calendar(calendar)
    , m_drag(calendar)
{
    // Focus is passed on to the calendar, so arrow keys and Return reach EventCalendar's key
    // handling even after a click on this view.
    setFocusProxy(calendar);
    // Each of the kMonthRows rows needs at least room for the date badge plus a 4 px margin, so
    // appointmentRows() may be 0 at the minimum height.
    setMinimumHeight(kDayNamesHeight + kMonthRows * (kDateBadge + 4));
}

QRectF EventCalendarMonthView::cellRect(int index) const
{
    // Columns split the width evenly, and rows split what is left below the weekday band; std::max
    // keeps the row height from going negative when the widget is shorter than that band.
    const qreal w = width() / qreal(kDaysPerWeek);
    const qreal h = std::max(0, height() - kDayNamesHeight) / qreal(kMonthRows);
    // For example, index 9 is row 1, column 2; in a right-to-left layout column 2 becomes 6 - 2 =
    // 4.
    int column = index % kDaysPerWeek;
    if (layoutDirection() == Qt::RightToLeft)
        column = kDaysPerWeek - 1 - column;
    return QRectF(column * w, kDayNamesHeight + (index / kDaysPerWeek) * h, w, h);
}

// Only the cells that have a visible date are scanned, so a point in the weekday band or outside
// the grid gives an invalid QDate.
QDate EventCalendarMonthView::dateAt(const QPointF &pos) const
{
    const QList<QDate> dates = m_calendar->visibleDates();
    for (int i = 0; i < dates.size(); ++i) {
        if (cellRect(i).contains(pos))
            return dates[i];
    }
    return {};
}

int EventCalendarMonthView::appointmentRows() const
{
    // Every cell has the same height, so the first cell serves for all; the badge band is taken
    // off before dividing by one appointment's height plus its gap.
    const qreal h = cellRect(0).height() - (kDateBadge + 4);
    return std::max(0, int(h / (kMonthAppointment + kMonthAppointmentGap)));
}

QRectF EventCalendarMonthView::appointmentRect(const QRectF &cell, int row) const
{
    // Rows stack below the badge band and are inset 2 px on each side.
    return QRectF(cell.left() + 2,
                  cell.top() + kDateBadge + 4 + row * (kMonthAppointment + kMonthAppointmentGap),
                  cell.width() - 4, kMonthAppointment);
}

int EventCalendarMonthView::appointmentAt(const QPointF &pos) const
{
    const QList<QDate> dates = m_calendar->visibleDates();
    for (int i = 0; i < dates.size(); ++i) {
        const QRectF cell = cellRect(i);
        if (!cell.contains(pos))
            continue;
        const QList<int> shown = m_calendar->appointmentsOn(dates[i]);
        const int rows = appointmentRows();
        // This uses the same rule as paintEvent: on overflow the last row holds the "+n" label, so
        // only rows - 1 appointments can be hit. With rows 3 and 5 appointments, only rows 0 and 1
        // respond.
        const int fit = int(shown.size()) > rows ? rows - 1 : int(shown.size());
        for (int row = 0; row < fit; ++row) {
            if (appointmentRect(cell, row).contains(pos))
                return shown[row];
        }
    }
    return -1;
}

void EventCalendarMonthView::paintEvent(QPaintEvent *)
{
    const auto &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale = m_calendar->calendarLocale();
    const QList<QDate> dates = m_calendar->visibleDates();
    // With anything other than exactly 6 × 7 visible dates, nothing is painted, because the code
    // below indexes the dates as a full grid.
    if (dates.size() != kMonthRows * kDaysPerWeek)
        return;
    const QColor onSurface = PaintUtil::scheme(theme, SchemeColor::onSurface);
    const QColor muted = PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant);
    const QColor lines = PaintUtil::scheme(theme, SchemeColor::outlineVariant);
    const QColor primary = PaintUtil::scheme(theme, SchemeColor::primary);

    // Weekday names, from the first day of the week.
    painter.setFont(PaintUtil::font(theme, quillary::TextStyleRole::labelMedium));
    painter.setPen(muted);
    // The QLocale format type for the weekday names is chosen from the font metrics and the width
    // of a cell.
    const QLocale::FormatType format = CalendarDayNames::fittingFormat(
        QFontMetricsF(painter.font()), locale, cellRect(0).width());
    for (int c = 0; c < kDaysPerWeek; ++c) {
        QRectF r = cellRect(c);
        r.setTop(0);
        r.setHeight(kDayNamesHeight);
        // The names come from the first row's own dates, so they follow the first day of the week,
        // and cellRect mirrors them in right-to-left layouts.
        painter.drawText(r, Qt::AlignCenter, locale.dayName(dates[c].dayOfWeek(), format));
    }

    // The month of the middle cell (index 21) is treated as the month shown; cells from any other
    // month get muted numbers.
    const int month = dates[dates.size() / 2].month();
    const QDate today = QDate::currentDate();
    const int rows = appointmentRows();
    QStyleOption option;
    option.initFrom(m_calendar);
    // The selection ring is drawn only when the focus ring should be visible for the calendar, not
    // on every focus change.
    const bool keyboardFocus = FocusRing::isVisible(&option, m_calendar);
    const QFont dateFont = PaintUtil::font(theme, quillary::TextStyleRole::bodySmall);
    const QFont moreFont = PaintUtil::font(theme, quillary::TextStyleRole::labelSmall);
    for (int i = 0; i < dates.size(); ++i) {
        const QDate date = dates[i];
        const QRectF cell = cellRect(i);
        painter.setPen(QPen(lines, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);

        // The badge is centred horizontally, 2 px below the top of the cell.
        const QRectF badge(cell.center().x() - kDateBadge / 2.0, cell.top() + 2, kDateBadge,
                           kDateBadge);
        painter.setFont(dateFont);
        if (date == today) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(primary);
            painter.drawEllipse(badge);
            painter.setPen(PaintUtil::scheme(theme, SchemeColor::onPrimary));
        } else {
            painter.setPen(date.month() == month ? onSurface : PaintUtil::withAlpha(muted, 0.6));
        }
        // The day number is formatted by the calendar's locale, so it uses that locale's digits.
        painter.drawText(badge, Qt::AlignCenter, locale.toString(date.day()));
        if (date == m_calendar->selectedDate() && keyboardFocus)
            FocusRing::paint(painter, cell.adjusted(4, 4, -4, -4), 4, cell,
                             PaintUtil::scheme(theme, SchemeColor::secondary));

        const QList<int> shown = m_calendar->appointmentsOn(date);
        const bool overflow = int(shown.size()) > rows;
        const int fit = overflow ? rows - 1 : int(shown.size());
        // Each appointment gets its own box and is drawn through the calendar, which uses the
        // builder or the default look.
        for (int row = 0; row < fit; ++row) {
            m_calendar->paintAppointment(painter,
                                         {.appointments = {shown[row]},
                                          .date = date,
                                          .bounds = appointmentRect(cell, row),
                                          .source = m_calendar->dataSource()});
        }
        // When rows is 0 nothing is drawn, not even the count. Otherwise, 5 appointments with rows
        // 3 give fit 2 and the label "+3" in row 2.
        if (overflow && rows > 0) {
            painter.setFont(moreFont);
            painter.setPen(muted);
            painter.drawText(appointmentRect(cell, rows - 1), Qt::AlignCenter,
                             QStringLiteral("+") + locale.toString(int(shown.size()) - fit));
        }
    }
}

void EventCalendarMonthView::mousePressEvent(QMouseEvent *event)
{
    // The calendar takes focus first, so the keyboard then walks from the day just clicked.
    m_calendar->setFocus(Qt::MouseFocusReason);
    const QDate date = dateAt(event->position());
    if (date.isValid())
        m_calendar->activateDate(date);
    // The drag helper is told about every press, even on an empty spot, where appointmentAt gives
    // -1.
    m_drag.press(event->position().toPoint(), appointmentAt(event->position()));
    // A repaint is needed because the selected day, and with it the ring, may have changed.
    update();
}

void EventCalendarMonthView::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(event, this);
}

void EventCalendarMonthView::dragEnterEvent(QDragEnterEvent *event)
{
    m_drag.enter(event);
}

void EventCalendarMonthView::dragMoveEvent(QDragMoveEvent *event)
{
    // A drag counts as over a valid target only above a day cell.
    m_drag.hover(event, dateAt(event->position()).isValid());
}

void EventCalendarMonthView::dropEvent(QDropEvent *event)
{
    const QDate date = dateAt(event->position());
    // A negative index means the helper refused the drop, and the appointment stays where it is.
    const int index = m_drag.drop(event, date.isValid());
    if (index < 0)
        return;
    const QDateTime start = m_calendar->startOf(index);
    // The time of day is kept and only the date changes: a 14:30 start dropped on the 10th starts
    // at 14:30 on the 10th. moveAppointment keeps the length and reports the end of the drag.
    m_calendar->moveAppointment(index, QDateTime(date, start.time()));
    event->acceptProposedAction();
}
