#pragma once

#include <QWidget>

class TabBar;

// A tab bar on a surface ("TabBar on a surface"), tabs with the badges "18" and "+99".
class TabBarForBackgroundShowcase : public QWidget
{
public:
    explicit TabBarForBackgroundShowcase(QWidget *parent = nullptr);
    TabBar *tabBar() const { return m_tabs; }

private:
    TabBar *m_tabs;
};
