#include "ui/widgets/calendar/calendar_accessible.h"

#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One visible day, painted by the calendar.
class CalendarDayAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CalendarDayAccessible(EventCalendar *calendar, int index)
        : m_calendar(calendar)
        , m_index(index)
    { }

    bool isValid() const override
    {
        return m_calendar && m_index < m_calendar->visibleDates().size();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_calendar ? m_calendar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_calendar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QDate day = date();
        QStringList parts {m_calendar->calendarLocale().toString(day, QLocale::LongFormat)};
        if (const CalendarDataSource *source = m_calendar->dataSource())
            for (int index : m_calendar->appointmentsOn(day))
                parts << source->getSubject(index);
        return parts.join(QStringLiteral(", "));
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        EventCalendarMonthView *month = m_calendar->monthView();
        if (month && month->isVisible()) {
            const QRect local = month->cellRect(m_index).toAlignedRect();
            return QRect(month->mapToGlobal(local.topLeft()), local.size());
        }
        return QRect(m_calendar->mapToGlobal(QPoint()), m_calendar->size());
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
        s.selected = date() == m_calendar->selectedDate();
        s.focused = s.selected && m_calendar->hasFocus();
        s.disabled = !m_calendar->isEnabled();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_calendar->setSelectedDate(date());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QDate date() const { return m_calendar->visibleDates().at(m_index); }

    QPointer<EventCalendar> m_calendar;
    int m_index;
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
