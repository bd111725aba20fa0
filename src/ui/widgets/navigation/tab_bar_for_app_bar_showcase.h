#pragma once

#include <QWidget>

class TabBar;

// A tab bar in an app bar ("TabBar in an AppBar"), tabs with icons and the badges "18" and "+99".
class TabBarForAppBarShowcase : public QWidget
{
public:
    explicit TabBarForAppBarShowcase(QWidget *parent = nullptr);
    TabBar *tabBar() const { return m_tabs; }

private:
    TabBar *m_tabs;
};
