/*
 * Exposes a calendar's painted days and appointments to assistive technology. A factory installed
 * once creates the calendar's interface, which lists the visible days after the calendar's own
 * widgets. Each day creates its appointment interfaces only when asked for them, registers them
 * and keeps their ids so its destructor can delete them. Days and appointments hold only indexes
 * into the visible dates and a day's appointment list, and report themselves invisible once those
 * indexes no longer exist. sendDayFocus announces the focused day with a focus event.
 */
#include "ui/widgets/calendar/calendar_accessible.h"

#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"
#include "ui/widgets/material/painted_item_accessible.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Declared ahead for the appointment's parent pointer; parent() is defined after the day class is
// complete, where the conversion to QAccessibleInterface is possible.
class CalendarDayAccessible;

// One appointment of a visible day, a child of that day: named by its subject and, when it
// spans a time, its hours; pressed, it selects its day as a click on it does.
class CalendarAppointmentAccessible : public PaintedItemAccessible<EventCalendar>
{
public:
    CalendarAppointmentAccessible(EventCalendar *calendar, const CalendarDayAccessible *day,
                                  int dayIndex, int row)
        : PaintedItemAccessible(calendar, row)
        , m_day(day)
        , m_dayIndex(dayIndex)
    { }

    // Valid only while the day is still among the visible dates and its appointment row still
    // exists; both can shrink when the calendar changes.
    bool isValid() const override
    {
        return owner() && m_dayIndex < owner()->visibleDates().size()
            && index() < appointments().size();
    }
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // appointments() yields data-source indexes, and index() is this item's row within the
        // day.
        const int appointment = appointments().at(index());
        const CalendarDataSource *source = owner()->dataSource();
        const QDateTime start = owner()->startOf(appointment);
        const QDateTime end = owner()->endOf(appointment);
        QString name = source->getSubject(appointment);
        // All-day appointments, and ones whose end does not follow their start, are named by
        // subject alone; otherwise the name reads like "Standup, 09:00 – 09:15" in the locale's
        // short time format.
        if (!source->isAllDay(appointment) && start < end) {
            const QLocale locale = owner()->calendarLocale();
            name += QStringLiteral(", ") + locale.toString(start.time(), QLocale::ShortFormat)
                + QStringLiteral(" – ") + locale.toString(end.time(), QLocale::ShortFormat);
        }
        return name;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        EventCalendarMonthView *month = owner()->monthView();
        if (month && month->isVisible()) {
            const QRectF cell = month->cellRect(m_dayIndex);
            // Rows beyond those the month view paints as separate appointments take the whole day
            // cell.
            const QRect local
                = (index() < month->appointmentRows() ? month->appointmentRect(cell, index())
                                                      : cell)
                      .toAlignedRect();
            return QRect(month->mapToGlobal(local.topLeft()), local.size());
        }
        // Without a visible month view the item reports the calendar's whole area.
        return QRect(owner()->mapToGlobal(QPoint()), owner()->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isValid();
        s.disabled = isValid() && !owner()->isEnabled();
        return s;
    }

private:
    // Pressing an appointment activates its day's date, as a click on it does.
    void press() override { owner()->activateDate(owner()->visibleDates().at(m_dayIndex)); }
    QList<int> appointments() const
    {
        return owner()->appointmentsOn(owner()->visibleDates().at(m_dayIndex));
    }

    const CalendarDayAccessible *m_day;
    int m_dayIndex;
};

// One visible day, painted by the calendar; its appointments are its children.
class CalendarDayAccessible : public PaintedItemAccessible<EventCalendar>
{
public:
    CalendarDayAccessible(EventCalendar *calendar, int index)
        : PaintedItemAccessible(calendar, index)
    { }
    ~CalendarDayAccessible() override
    {
        // Appointment interfaces have no object of their own, so the day deletes every one it
        // registered.
        for (QAccessible::Id id : std::as_const(m_appointments))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return owner() && index() < owner()->visibleDates().size(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QDate day = date();
        // The name is the long date followed by every appointment subject, as in "<long date>,
        // Standup, Review".
        QStringList parts {owner()->calendarLocale().toString(day, QLocale::LongFormat)};
        if (const CalendarDataSource *source = owner()->dataSource())
            for (int appointment : owner()->appointmentsOn(day))
                parts << source->getSubject(appointment);
        return parts.join(QStringLiteral(", "));
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        EventCalendarMonthView *month = owner()->monthView();
        if (month && month->isVisible()) {
            const QRect local = month->cellRect(index()).toAlignedRect();
            return QRect(month->mapToGlobal(local.topLeft()), local.size());
        }
        return QRect(owner()->mapToGlobal(QPoint()), owner()->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = date() == owner()->selectedDate();
        // Only the selected day can be focused, and only while the calendar itself has focus.
        s.focused = s.selected && owner()->hasFocus();
        s.disabled = !owner()->isEnabled();
        return s;
    }

    int childCount() const override
    {
        return isValid() && owner()->dataSource() ? int(owner()->appointmentsOn(date()).size()) : 0;
    }
    QAccessibleInterface *child(int row) const override
    {
        // childCount reads the day's appointments again, so a row beyond a shrunk list returns
        // null even when it is cached.
        if (row < 0 || row >= childCount())
            return nullptr;
        // Interfaces are cached by row, so repeated queries return the same registered interface;
        // the hash is mutable because child is const.
        auto it = m_appointments.constFind(row);
        if (it == m_appointments.constEnd())
            it = m_appointments.insert(
                row,
                QAccessible::registerAccessibleInterface(
                    new CalendarAppointmentAccessible(owner(), this, index(), row)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_appointments.cbegin(); it != m_appointments.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }

private:
    void press() override { owner()->activateDate(date()); }
    QDate date() const { return owner()->visibleDates().at(index()); }

    mutable QHash<int, QAccessible::Id> m_appointments;
};

QAccessibleInterface *CalendarAppointmentAccessible::parent() const
{
    // The day is held as const; the cast gives the non-const pointer that the interface API
    // returns.
    return const_cast<CalendarDayAccessible *>(m_day);
}

class EventCalendarAccessible
    : public PaintedItemsOwnerAccessible<EventCalendar, CalendarDayAccessible>
{
public:
    explicit EventCalendarAccessible(EventCalendar *calendar)
        : PaintedItemsOwnerAccessible(calendar, QAccessible::List)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        // Without an accessible name of its own, the calendar is named by the month and year of
        // the selected date, or else of the first visible date.
        const QDate shown = calendar()->selectedDate().isValid()
            ? calendar()->selectedDate()
            : (calendar()->visibleDates().isEmpty() ? QDate() : calendar()->visibleDates().first());
        return calendar()->calendarLocale().toString(shown, QStringLiteral("MMMM yyyy"));
    }

protected:
    // The days come after the calendar's own widgets (its views).
    int itemCount() const override { return int(calendar()->visibleDates().size()); }
    int focusedItem() const override
    {
        // indexOf gives -1 when the selected date is not among the visible dates.
        return int(calendar()->visibleDates().indexOf(calendar()->selectedDate()));
    }

private:
    EventCalendar *calendar() const { return owner(); }
};

QAccessibleInterface *calendarFactory(const QString &className, QObject *object)
{
    // Returns null for any other class name, leaving that object to other factories and the
    // defaults.
    if (className == QLatin1String("EventCalendar"))
        return new EventCalendarAccessible(static_cast<EventCalendar *>(object));
    return nullptr;
}

} // namespace

void CalendarAccessible::sendDayFocus(EventCalendar *calendar)
{
    if (!QAccessible::isActive() || !calendar->hasFocus())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(calendar);
    QAccessibleInterface *day = iface ? iface->focusChild() : nullptr;
    // Days have no object, so a focus child that has an object is one of the calendar's own
    // widgets and gets no event here.
    if (!day || day->object())
        return;
    QAccessibleEvent event(day, QAccessible::Focus);
    AccessibleState::send(&event);
}

void CalendarAccessible::install()
{
    // The static's initializer runs once, so repeated install calls add the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(calendarFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
