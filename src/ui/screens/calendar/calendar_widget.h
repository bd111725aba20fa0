#pragma once

#include "core/screen_type.h"
#include "ui/widgets/page/header_card.h"

#include <memory>

class CalendarController;
class EventCalendar;
class EventDataSource;
class QComboBox;
class QPushButton;
class QToolButton;
class ThemedLabel;

// The calendar card: a navigation header (back, forward, the shown month as "MMM yyyy" in the
// system's locale, and on tablet and desktop "Today"; then the view chooser) over the calendar
// of the demonstration events, 400 high. The header follows every change of the visible dates.
class CalendarWidget : public HeaderCard
{
    Q_OBJECT

public:
    explicit CalendarWidget(ScreenType screenType, QWidget *parent = nullptr);
    ~CalendarWidget() override;

    void setScreenType(ScreenType screenType);

    QString headerText() const { return m_headerText; }
    CalendarController *controller() const { return m_controller; }
    EventCalendar *calendar() const { return m_calendar; }
    const EventDataSource *dataSource() const { return m_source.get(); }
    QToolButton *backButton() const { return m_back; }
    QToolButton *forwardButton() const { return m_forward; }
    QPushButton *todayButton() const { return m_today; }
    QComboBox *viewChooser() const { return m_viewChooser; }

    // "MMM yyyy" in the operating system's locale.
    static QString headerTextFor(const QDate &date);

private:
    // The button and chooser texts in the current language (the events keep theirs).
    void retranslate();
    void setHeaderText(const QString &text);
    void setHeaderFromDisplayDate();
    void onViewChanged(const QList<QDate> &visibleDates);

    CalendarController *m_controller;
    std::unique_ptr<EventDataSource> m_source;
    EventCalendar *m_calendar;
    QString m_headerText;
    ThemedLabel *m_header;
    QToolButton *m_back;
    QToolButton *m_forward;
    QPushButton *m_today;
    QWidget *m_todayGap;
    QComboBox *m_viewChooser;
};
