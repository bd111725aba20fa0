#pragma once

#include <QWidget>

class ConnectedButtons;

// Two sets of toggle buttons (adb, phone, account circle): the first changes its selection on
// press, the second is disabled with its first button selected.
class ToggleButtonsShowcase : public QWidget
{
public:
    explicit ToggleButtonsShowcase(QWidget *parent = nullptr);
    ConnectedButtons *enabledSet() const { return m_enabled; }

private:
    ConnectedButtons *m_enabled;
};

// A segmented button "Day", "Week", "Month", "Year"; the selection changes on press.
class SegmentedButtonShowcase : public QWidget
{
public:
    explicit SegmentedButtonShowcase(QWidget *parent = nullptr);
    ConnectedButtons *segments() const { return m_segments; }

private:
    ConnectedButtons *m_segments;
};
