#pragma once

#include <QStringList>
#include <QWidget>

class Drawer;
class LandingAppBar;
class SectionScrollArea;

// The product landing page: one long scrolling column of sections under an app bar whose links
// (or, on a narrow window, the drawer's menu) scroll smoothly to the Home, Services, Plans, Blog
// and Contact sections.
class LandingScreen : public QWidget
{
    Q_OBJECT

public:
    explicit LandingScreen(QWidget *parent = nullptr);

    LandingAppBar *appBar() const { return m_appBar; }
    SectionScrollArea *sections() const { return m_sections; }
    Drawer *drawer() const { return m_drawer; }
    void openDrawer();

    static QStringList anchors();

private:
    LandingAppBar *m_appBar;
    SectionScrollArea *m_sections;
    Drawer *m_drawer;
};
