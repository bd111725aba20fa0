/*
 * Holds the selection, the data source, per-appointment time shifts and the visible dates, and
 * switches a stacked layout between the month and timeline views. A CalendarController, when set,
 * decides the view and the display date. Its signals run refresh, which recomputes the visible
 * dates and emits viewChanged only when they differ. Appointment times are read through startOf
 * and endOf, which add any shift from a drop to the source's times without changing the source.
 * Each appointment box is painted by paintAppointment, with the installed builder or a default
 * rounded box.
 */
#include "ui/widgets/calendar/event_calendar.h"

#include "core/localization.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/calendar/calendar_accessible.h"
#include "ui/widgets/calendar/calendar_controller.h"
#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/calendar_dates.h"
#include "ui/widgets/calendar/calendar_timeline_view.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"
#include "ui/widgets/drag/drag_launcher.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

using quillary::SchemeColor;

EventCalendar::EventCalendar(QWidget *parent)
    : QWidget(parent)
{
    CalendarAccessible::install();
    // StrongFocus lets both Tab and clicks give focus, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    // The header band is the layout's top margin, drawn by paintEvent.
    column->setContentsMargins(0, m_headerHeight, 0, 0);
    m_stack = new QStackedLayout;
    column->addLayout(m_stack);
    m_month = new EventCalendarMonthView(this);
    m_timeline = new CalendarTimelineView(this);
    m_stack->addWidget(m_month);
    m_stack->addWidget(m_timeline);
    // Today until setController replaces it with the controller's display date.
    m_selectedDate = QDate::currentDate();
    connect(Theme::notifier(), &ThemeNotifier::changed, this, [this] { update(); });
    connect(&Localization::instance(), &Localization::localeChanged, this, [this] {
        update();
        m_month->update();
        m_timeline->refresh();
    });
    // Without a controller the visible dates are the month around today.
    refresh();
}

EventCalendar::~EventCalendar()
{
    // The controller may outlive the calendar: its steps must not reach a calendar that is gone.
    if (m_controller)
        m_controller->installNavigation({}, {});
}

void EventCalendar::setController(CalendarController *controller)
{
    // Drops every connection from the previous controller to this calendar.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller) {
        // From here on the controller's forward and backward step this calendar.
        controller->installNavigation([this] { step(1); }, [this] { step(-1); });
        connect(controller, &CalendarController::viewChanged, this, &EventCalendar::refresh);
        // A new display date also becomes the selection.
        connect(controller, &CalendarController::displayDateChanged, this, [this](QDate date) {
            m_selectedDate = date;
            refresh();
        });
        m_selectedDate = controller->displayDate();
    }
    refresh();
}

void EventCalendar::setDataSource(const CalendarDataSource *source)
{
    m_source = source;
    // Shifts are keyed by indexes into the previous source, so they are dropped with it.
    m_shifts.clear();
    m_month->update();
    m_timeline->refresh();
}

void EventCalendar::setAppointmentBuilder(AppointmentBuilder builder)
{
    m_builder = std::move(builder);
    m_month->update();
    m_timeline->refresh();
}

void EventCalendar::setHeaderHeight(int height)
{
    // Negative heights become 0, which also stops the header from being painted.
    m_headerHeight = std::max(0, height);
    layout()->setContentsMargins(0, m_headerHeight, 0, 0);
    update();
}

void EventCalendar::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDay = day;
    refresh();
}

void EventCalendar::setAllowDragAndDrop(bool allow)
{
    m_allowDragAndDrop = allow;
    m_month->setAcceptDrops(allow);
    m_timeline->setAcceptAppointmentDrops(allow);
}

void EventCalendar::setDragEndHandler(DragEndHandler handler)
{
    m_dragEnd = std::move(handler);
}

CalendarViewType EventCalendar::view() const
{
    // Without a controller only the month view is shown.
    return m_controller ? m_controller->view() : CalendarViewType::month;
}

void EventCalendar::setSelectedDate(const QDate &date)
{
    if (!date.isValid() || date == m_selectedDate)
        return;
    m_selectedDate = date;
    // A date outside the shown range moves the display to it, and the controller's
    // displayDateChanged makes this calendar refresh. Without a controller the selection can leave
    // the visible dates.
    if (!m_visibleDates.contains(date) && m_controller)
        m_controller->setDisplayDate(date); // refreshes
    m_month->update();
    m_timeline->refresh();
    // The accessibility focus event follows the repaint of the new selection.
    CalendarAccessible::sendDayFocus(this);
    emit selectedDateChanged(date);
}

void EventCalendar::activateDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // Activation also selects. dateActivated is emitted even when the date was already selected,
    // while selectedDateChanged then stays silent.
    setSelectedDate(date);
    emit dateActivated(date);
}

QLocale EventCalendar::calendarLocale() const
{
    // Built from Localization on every call, so a locale change shows at the next paint.
    return QLocale(Localization::instance().locale().toString());
}

QDateTime EventCalendar::startOf(int index) const
{
    // Needs a data source. An index never moved gets 0 from value(), so its time is unchanged.
    return m_source->getStartTime(index).addSecs(m_shifts.value(index));
}

QDateTime EventCalendar::endOf(int index) const
{
    return m_source->getEndTime(index).addSecs(m_shifts.value(index));
}

QList<int> EventCalendar::appointmentsOn(const QDate &day) const
{
    QList<int> found;
    if (!m_source)
        return found;
    // Tests every appointment on each call, and the views call this once per visible day when
    // painting.
    for (int i = 0; i < m_source->count(); ++i) {
        if (CalendarDates::occursOn(startOf(i), endOf(i), day))
            found << i;
    }
    // All-day appointments come first, then the rest by shifted start. stable_sort keeps source
    // order for equal starts.
    std::stable_sort(found.begin(), found.end(), [this](int a, int b) {
        if (m_source->isAllDay(a) != m_source->isAllDay(b))
            return m_source->isAllDay(a);
        return startOf(a) < startOf(b);
    });
    return found;
}

void EventCalendar::moveAppointment(int index, const QDateTime &start)
{
    if (!m_source || index < 0 || index >= m_source->count())
        return;
    // The shift is measured from the source's own start, so a later move replaces it rather than
    // adding to it. E.g. moving a 9:00 appointment to 11:00 stores 7200 s, and endOf moves by the
    // same amount.
    m_shifts[index] = m_source->getStartTime(index).secsTo(start);
    m_month->update();
    m_timeline->refresh();
    // The handler runs after the views have repainted with the new time.
    if (m_dragEnd)
        m_dragEnd(index, start);
}

void EventCalendar::paintAppointment(QPainter &painter,
                                     const CalendarAppointmentDetails &details) const
{
    if (m_builder) {
        painter.save();
        m_builder(painter, details);
        painter.restore();
        return;
    }
    // Default look: the first appointment's colour behind its subject.
    const int index = details.appointments.value(0, -1);
    if (index < 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_source->getColor(index));
    painter.drawRoundedRect(details.bounds, 4, 4);
    painter.setPen(Qt::white);
    painter.setFont(PaintUtil::font(quillary::TextStyleRole::labelSmall));
    const QRectF text = details.bounds.adjusted(4, 0, -4, 0);
    // The subject sits on the leading side of the box.
    const Qt::Alignment start
        = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // Elided to the box width less 4 px on each side.
    PaintUtil::drawText(painter, text, int(start | Qt::AlignVCenter),
                        painter.fontMetrics().elidedText(m_source->getSubject(index),
                                                         Qt::ElideRight, int(text.width())));
    painter.restore();
}

void EventCalendar::startAppointmentDrag(int index, QWidget *from)
{
    // No drag while dragging is turned off or there is no source.
    if (!m_allowDragAndDrop || !m_source)
        return;
    auto *mime = new QMimeData;
    // The payload is the index as decimal text under the calendar's own MIME type.
    mime->setData(QString::fromLatin1(kCalendarAppointmentMimeType), QByteArray::number(index));
    auto *drag = new QDrag(from);
    drag->setMimeData(mime);
    // Starting the drag moves nothing; only a drop that calls moveAppointment does.
    DragLauncher::exec(drag, Qt::MoveAction);
}

void EventCalendar::refresh()
{
    const QDate display = m_controller ? m_controller->displayDate() : QDate::currentDate();
    const QList<QDate> dates = CalendarDates::visibleDates(view(), display, m_firstDay);
    // Month view for month, the timeline for week and day.
    m_stack->setCurrentWidget(view() == CalendarViewType::month ? static_cast<QWidget *>(m_month)
                                                                : m_timeline);
    // Repaints even when the dates are the same, since the view or the selection may be what
    // changed.
    m_month->update();
    m_timeline->refresh();
    update();
    if (dates == m_visibleDates)
        return;
    m_visibleDates = dates;
    // Runs again now that m_visibleDates holds the new dates; the call above still saw the old
    // ones.
    m_timeline->refresh();
    // Emitted only when the visible dates differ.
    emit viewChanged(dates);
}

void EventCalendar::step(int direction)
{
    if (!m_controller)
        return;
    // Steps from the display date, not the selection. E.g. in month view, 31 January forward gives
    // 28 or 29 February, as QDate::addMonths clamps the day.
    const QDate date = CalendarDates::step(view(), m_controller->displayDate(), direction);
    // Set here as well, because setDisplayDate emits nothing when the date is unchanged.
    m_selectedDate = date;
    m_controller->setDisplayDate(date);
    CalendarAccessible::sendDayFocus(this);
}

void EventCalendar::moveSelection(int days)
{
    setSelectedDate(m_selectedDate.addDays(days));
}

void EventCalendar::keyPressEvent(QKeyEvent *event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In day view Up and Down move by one day, like Left and Right.
    const int week = view() == CalendarViewType::day ? 1 : CalendarDates::kDaysPerWeek;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right are swapped in right-to-left layouts, so Left always moves towards the
        // left of the screen.
        moveSelection(rtl ? 1 : -1);
        break;
    case Qt::Key_Right:
        moveSelection(rtl ? -1 : 1);
        break;
    case Qt::Key_Up:
        moveSelection(-week);
        break;
    case Qt::Key_Down:
        moveSelection(week);
        break;
    case Qt::Key_PageUp:
        step(-1);
        break;
    case Qt::Key_PageDown:
        step(1);
        break;
    case Qt::Key_Home:
        setSelectedDate(QDate::currentDate());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateDate(m_selectedDate);
        break;
    default:
        // Other keys go to QWidget and are not accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void EventCalendar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Both views mirror their columns by direction, so they repaint.
    if (event->type() == QEvent::LayoutDirectionChange) {
        m_month->update();
        m_timeline->refresh();
    }
}

void EventCalendar::paintEvent(QPaintEvent *)
{
    // With no header band or nothing visible there is nothing to paint.
    if (m_headerHeight <= 0 || m_visibleDates.isEmpty())
        return;
    QPainter painter(this);
    const auto &theme = Theme::current();
    painter.setPen(PaintUtil::scheme(theme, SchemeColor::onSurface));
    painter.setFont(PaintUtil::font(quillary::TextStyleRole::titleMedium));
    // The middle date names the month. In month view cell 21 always falls on day 15 to 21 of the
    // shown month, because the grid starts 1 to 7 days before it.
    const QDate middle = m_visibleDates.at(m_visibleDates.size() / 2);
    const QRectF band(12, 0, width() - 24, m_headerHeight);
    const int start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // Full month name and four-digit year in the calendar locale.
    PaintUtil::drawText(painter, band, start | Qt::AlignVCenter,
                        calendarLocale().toString(middle, QStringLiteral("MMMM yyyy")));
}
