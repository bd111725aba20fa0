#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>
#include <optional>

class QPushButton;

// A button "Show TimePickerDialog" that opens the time picker at the current time.
class TimePickerDialogShowcase : public QWidget
{
public:
    explicit TimePickerDialogShowcase(QWidget *parent = nullptr);
    QPushButton *showButton() const { return m_show; }
    std::optional<QTime> lastResult() const { return m_result; }

private:
    QPushButton *m_show;
    std::optional<QTime> m_result;
};

// A button "Show DatePickerDialog" that opens the date picker at today.
class DatePickerDialogShowcase : public QWidget
{
public:
    explicit DatePickerDialogShowcase(QWidget *parent = nullptr);
    QPushButton *showButton() const { return m_show; }
    std::optional<QDate> lastResult() const { return m_result; }

private:
    QPushButton *m_show;
    std::optional<QDate> m_result;
};
