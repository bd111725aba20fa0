/*
 * Holds the calendar's events and builds the demonstration list: eight events on days of June
 * 2025, each with a translated subject and a fixed colour. The subjects are translated when the
 * list is built, so they keep the language of that moment.
 */
#include "ui/screens/calendar/event_data_source.h"

#include "core/localization.h"

// Takes the list by value and moves it into the member.
EventDataSource::EventDataSource(QList<Event> events)
    : m_events(std::move(events))
{ }

QList<Event> getInitialEvents()
{
    constexpr QRgb lightBlue = 0xFF03A9F4;
    constexpr QRgb green = 0xFF4CAF50;
    constexpr QRgb blue900 = 0xFF0D47A1;
    constexpr QRgb red = 0xFFF44336;
    struct Row
    {
        const char *key;
        int day;
        QTime from;
        QTime to;
        QRgb color;
    };
    // Without a time an event starts and ends at the midnight that begins its day.
    const Row rows[] = {
        {"events.shaping", 8, {0, 0}, {0, 0}, lightBlue},
        {"events.visit_showroom", 9, {0, 0}, {0, 0}, green},
        {"events.lunch", 11, {0, 0}, {0, 0}, lightBlue},
        {"events.birthday_party", 12, {0, 0}, {0, 0}, green},
        {"events.meeting", 12, {14, 0}, {15, 0}, lightBlue},
        {"events.repeating_event", 22, {0, 0}, {0, 0}, lightBlue},
        {"events.gd", 23, {0, 0}, {0, 0}, blue900},
        {"events.leave", 26, {0, 0}, {0, 0}, red},
    };
    QList<Event> events;
    for (const Row &row : rows) {
        // Only the day varies, always in June 2025, and no event is all-day; those without a time
        // start and end at the same instant, so the meeting on the 12th, 14:00 to 15:00, is the
        // only one with a length.
        const QDate day(2025, 6, row.day);
        events << Event {.subject = trKey(row.key),
                         .start = QDateTime(day, row.from),
                         .end = QDateTime(day, row.to),
                         .color = QColor::fromRgba(row.color),
                         .isAllDay = false};
    }
    return events;
}
