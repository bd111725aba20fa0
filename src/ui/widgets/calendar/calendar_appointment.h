#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <functional>

class CalendarDataSource;
class QPainter;

// What a calendar hands to an appointment builder for each appointment box it draws: the
// appointments of that box (indexes into the data source), the day it stands on and its bounds.
struct CalendarAppointmentDetails
{
    QList<int> appointments;
    QDate date;
    QRectF bounds;
    const CalendarDataSource *source = nullptr;
};

// Draws one appointment box into details.bounds.
using AppointmentBuilder = std::function<void(QPainter &, const CalendarAppointmentDetails &)>;

// The MIME type of an appointment dragged inside a calendar (its index as text); a calendar
// accepts no other.
inline constexpr char kCalendarAppointmentMimeType[]
    = "application/x-quillary-calendar-appointment";
