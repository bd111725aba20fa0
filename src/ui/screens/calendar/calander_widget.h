#pragma once

#include "core/screen_type.h"

#include <QPointer>
#include <QWidget>

class CalendarWidget;
class CalenderHeader;
class QScrollArea;
class QVBoxLayout;
class SidePanel;

// The calendar page's content: on desktop the side panel stands at the start, always visible;
// the main area scrolls, padded by the page padding, holding the title row, a gap as high as
// the padding and the calendar card. Below desktop the title row's menu button opens the side
// panel as a drawer. When the frame gives the main area's content a top inset (a bar lying over
// the page), the side panels start their lists as much lower.
class CalanderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CalanderWidget(ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);
    void setPagePadding(int padding);

    CalenderHeader *header() const { return m_header; }
    CalendarWidget *calendarCard() const { return m_card; }
    SidePanel *sidePanel() const { return m_sidePanel; }
    // The drawer's panel (null until the drawer was first opened).
    SidePanel *drawerPanel() const;
    void openDrawer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int topInset() const;
    // The side panel takes its texts when it is built: a language change builds it anew.
    void rebuildSidePanels();

    ScreenType m_screenType;
    SidePanel *m_sidePanel;
    QPointer<SidePanel> m_drawer;
    QScrollArea *m_main;
    QVBoxLayout *m_column;
    CalenderHeader *m_header;
    CalendarWidget *m_card;
};
