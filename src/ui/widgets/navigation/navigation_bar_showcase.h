#pragma once

#include <QWidget>

class NavigationBar;

// A Material 3 navigation bar over a content area ("Behind NavBar"); the selection changes on tap;
// a badge "12".
class NavigationBarShowcase : public QWidget
{
public:
    explicit NavigationBarShowcase(QWidget *parent = nullptr);
    NavigationBar *bar() const { return m_bar; }

private:
    NavigationBar *m_bar;
};
