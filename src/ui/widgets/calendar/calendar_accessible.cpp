#include "ui/widgets/calendar/calendar_accessible.h"

#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"
#include "ui/widgets/material/painted_item_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One visible day, painted by the calendar.
class CalendarDayAccessible : public PaintedItemAccessible<EventCalendar>
{
public:
    CalendarDayAccessible(EventCalendar *calendar, int index)
        : PaintedItemAccessible(calendar, index)
    { }

    bool isValid() const override { return owner() && index() < owner()->visibleDates().size(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QDate day = date();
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
        s.selected = date() == owner()->selectedDate();
        s.focused = s.selected && owner()->hasFocus();
        s.disabled = !owner()->isEnabled();
        return s;
    }

private:
    void press() override { owner()->setSelectedDate(date()); }
    QDate date() const { return owner()->visibleDates().at(index()); }
};

class EventCalendarAccessible : public QAccessibleWidget
{
public:
    explicit EventCalendarAccessible(EventCalendar *calendar)
        : QAccessibleWidget(calendar, QAccessible::List)
    { }
    ~EventCalendarAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_days))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        const QDate shown = calendar()->selectedDate().isValid()
            ? calendar()->selectedDate()
            : (calendar()->visibleDates().isEmpty() ? QDate() : calendar()->visibleDates().first());
        return calendar()->calendarLocale().toString(shown, QStringLiteral("MMMM yyyy"));
    }
    // The days come after the calendar's own widgets (its views).
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(calendar()->visibleDates().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const int day = index - own;
        if (day >= calendar()->visibleDates().size())
            return nullptr;
        auto it = m_days.constFind(day);
        if (it == m_days.constEnd())
            it = m_days.insert(day,
                               QAccessible::registerAccessibleInterface(
                                   new CalendarDayAccessible(calendar(), day)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_days.cbegin(); it != m_days.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *focusChild() const override
    {
        const int day = int(calendar()->visibleDates().indexOf(calendar()->selectedDate()));
        if (calendar()->hasFocus() && day >= 0)
            return child(QAccessibleWidget::childCount() + day);
        return QAccessibleWidget::focusChild();
    }

private:
    EventCalendar *calendar() const { return static_cast<EventCalendar *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_days;
};

QAccessibleInterface *calendarFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("EventCalendar"))
        return new EventCalendarAccessible(static_cast<EventCalendar *>(object));
    return nullptr;
}

} // namespace

void CalendarAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(calendarFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
