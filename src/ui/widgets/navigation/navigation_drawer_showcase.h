#pragma once

#include <QWidget>

class NavigationDrawer;

// A navigation drawer ("NavigationDrawer"; "Chat", "Tasks", "Folder", "Logout"; badge "26") drawn
// in place.
class NavigationDrawerShowcase : public QWidget
{
public:
    explicit NavigationDrawerShowcase(QWidget *parent = nullptr);
    NavigationDrawer *drawer() const { return m_drawer; }

private:
    NavigationDrawer *m_drawer;
};
