#pragma once

#include "core/screen_type.h"

#include <QWidget>

class QToolButton;

// The calendar page's title row: on mobile and tablet a menu button that opens the side panel
// as a drawer (an empty box in its place on desktop), then "Calender" in grey.
class CalenderHeader : public QWidget
{
    Q_OBJECT

public:
    explicit CalenderHeader(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    QToolButton *menuButton() const { return m_menu; }

signals:
    void menuRequested();

private:
    QToolButton *m_menu;
    QWidget *m_placeholder;
};
