/*
 * Lays out the week and day views. A top band painted here shows each visible day's weekday, date
 * badge and all-day appointments, above a scroll area holding the CalendarTimeSlots. Every column
 * position comes from the slots widget's dayColumn, so the band lines up with the slots beneath.
 * The band's height follows the busiest day's all-day count. refresh must therefore run after
 * dates or appointments change, so the layout's top margin pushes the scroll area below the band.
 */
#include "ui/widgets/calendar/calendar_timeline_view.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/calendar_day_names.h"
#include "ui/widgets/calendar/calendar_metrics.h"
#include "ui/widgets/calendar/calendar_time_slots.h"
#include "ui/widgets/calendar/event_calendar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace CalendarMetrics;
using quillary::SchemeColor;

CalendarTimelineView::CalendarTimelineView(EventCalendar *calendar)
    : QWidget(calendar)
    , m_calendar(calendar)
{
    // Focus goes to the calendar, which handles the keys.
    setFocusProxy(calendar);
    auto *column = new QVBoxLayout(this);
    // Begins with room for the header alone; refresh adds the all-day rows once they are known.
    column->setContentsMargins(0, kDayHeaderHeight, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // widgetResizable makes the slots follow the viewport's width while their height stays fixed,
    // so only vertical scrolling happens.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes no focus, so arrow keys reach the calendar.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_slots = new CalendarTimeSlots(calendar);
    m_scroll->setWidget(m_slots);
    // The viewport does not fill its background, so the area behind it shows through.
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll);
}

void CalendarTimelineView::setAcceptAppointmentDrops(bool accept)
{
    m_slots->setAcceptDrops(accept);
}

// The rows needed by the day with the most all-day appointments, or 0 without a data source. E.g.
// days with 0, 2 and 1 all-day appointments give 2.
int CalendarTimelineView::allDayRows() const
{
    const CalendarDataSource *source = m_calendar->dataSource();
    int rows = 0;
    if (!source)
        return 0;
    for (const QDate &date : m_calendar->visibleDates()) {
        int n = 0;
        for (int index : m_calendar->appointmentsOn(date))
            n += source->isAllDay(index) ? 1 : 0;
        rows = std::max(rows, n);
    }
    return rows;
}

int CalendarTimelineView::bandHeight() const
{
    // E.g. 2 rows: 52 + 2 × 22 = 96 px.
    return kDayHeaderHeight + allDayRows() * kAllDayRow;
}

void CalendarTimelineView::refresh()
{
    // Moves the scroll area below a band that may have grown or shrunk.
    layout()->setContentsMargins(0, bandHeight(), 0, 0);
    update();
    m_slots->update();
}

void CalendarTimelineView::paintEvent(QPaintEvent *)
{
    const auto &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale = m_calendar->calendarLocale();
    const QList<QDate> dates = m_calendar->visibleDates();
    const QDate today = QDate::currentDate();
    const CalendarDataSource *source = m_calendar->dataSource();
    const QFont nameFont = PaintUtil::font(theme, quillary::TextStyleRole::labelMedium);
    // One name format serves all columns, measured on the first column, since every column has the
    // same width.
    const QLocale::FormatType nameFormat = dates.isEmpty()
        ? QLocale::ShortFormat
        : CalendarDayNames::fittingFormat(QFontMetricsF(nameFont), locale,
                                          m_slots->dayColumn(0).width());
    for (int d = 0; d < dates.size(); ++d) {
        const QRectF column = m_slots->dayColumn(d);
        const QRectF name(column.left(), 4, column.width(), 16);
        painter.setPen(PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant));
        painter.setFont(nameFont);
        painter.drawText(name, Qt::AlignCenter, locale.dayName(dates[d].dayOfWeek(), nameFormat));
        // A 28-pixel circle below the weekday name, centred in the column.
        const QRectF badge(column.center().x() - 14, 22, 28, 28);
        painter.setFont(PaintUtil::font(theme, quillary::TextStyleRole::titleMedium));
        // Only today's number sits on a filled circle.
        if (dates[d] == today) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(PaintUtil::scheme(theme, SchemeColor::primary));
            painter.drawEllipse(badge);
            painter.setPen(PaintUtil::scheme(theme, SchemeColor::onPrimary));
        } else {
            painter.setPen(PaintUtil::scheme(theme, SchemeColor::onSurface));
        }
        painter.drawText(badge, Qt::AlignCenter, locale.toString(dates[d].day()));
        if (!source)
            continue;
        int row = 0;
        for (int index : m_calendar->appointmentsOn(dates[d])) {
            if (!source->isAllDay(index))
                continue;
            // All-day boxes stack below the header in appointmentsOn order. Their count per day
            // never exceeds allDayRows, so they fit the band.
            const QRectF bounds(column.left() + 2, kDayHeaderHeight + row * kAllDayRow,
                                column.width() - 4, kAllDayRow - 2);
            m_calendar->paintAppointment(
                painter,
                {.appointments = {index}, .date = dates[d], .bounds = bounds, .source = source});
            ++row;
        }
    }
    painter.setPen(QPen(PaintUtil::scheme(theme, SchemeColor::outlineVariant), 1));
    // Drawn half a pixel up, so the 1-pixel line covers whole pixels.
    painter.drawLine(QPointF(0, bandHeight() - 0.5), QPointF(width(), bandHeight() - 0.5));
}

void CalendarTimelineView::mousePressEvent(QMouseEvent *event)
{
    m_calendar->setFocus(Qt::MouseFocusReason);
    const QList<QDate> dates = m_calendar->visibleDates();
    for (int d = 0; d < dates.size(); ++d) {
        // Only the horizontal position is tested, so a press anywhere in the band activates the
        // day of that column.
        if (m_slots->dayColumn(d).contains(QPointF(event->position().x(), 0)))
            m_calendar->activateDate(dates[d]);
    }
}
