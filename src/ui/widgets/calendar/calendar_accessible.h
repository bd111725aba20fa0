#pragma once

// What assistive technology sees of an EventCalendar: a list named by the month it shows whose
// items are the visible days, each named by its date in the interface language followed by the
// subjects of its appointments, selected while the keyboard stands on it, pressed to select it.
namespace CalendarAccessible {
// Registers the interface (once).
void install();
} // namespace CalendarAccessible
