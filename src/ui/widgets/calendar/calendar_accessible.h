#pragma once

class EventCalendar;

// What assistive technology sees of an EventCalendar: a list named by the month it shows whose
// items are the visible days, each named by its date in the interface language followed by the
// subjects of its appointments, selected while the keyboard stands on it, pressed to activate it
// as a click does. A day's appointments are its children, named by subject and hours.
namespace CalendarAccessible {
// Registers the interface (once).
void install();
// Tells assistive technology that the keyboard now stands on the calendar's selected day (a
// focus event for that day), while the calendar has the focus.
void sendDayFocus(EventCalendar *calendar);
} // namespace CalendarAccessible
