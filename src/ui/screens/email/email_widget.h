#pragma once

#include "core/screen_type.h"

#include <QPointer>
#include <QWidget>

class EmailList;
class EmailSidebarWidget;
class TopActionBar;

// The mail screen's content by screen type: on mobile the toolbar over the message list; on
// tablet and desktop the 250-wide sidebar, a divider, and the same column beside it. It keeps no
// state and is built anew when the screen type or the language changes.
class EmailWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSidebarWidth = 250;

    explicit EmailWidget(ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);

    // The sidebar (null on mobile), the toolbar and the list as built now.
    EmailSidebarWidget *sidebar() const { return m_sidebar; }
    TopActionBar *toolbar() const { return m_toolbar; }
    EmailList *list() const { return m_list; }

private:
    void rebuild();

    ScreenType m_screenType;
    QPointer<QWidget> m_content;
    EmailSidebarWidget *m_sidebar = nullptr;
    TopActionBar *m_toolbar = nullptr;
    EmailList *m_list = nullptr;
};
