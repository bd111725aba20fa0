#pragma once

#include <QWidget>

class BottomNavigationBar;

// A Material 2 bottom navigation bar over a content area ("Behind Bottom"); the selection changes
// on tap; a badge "12".
class BottomNavigationBarShowcase : public QWidget
{
public:
    explicit BottomNavigationBarShowcase(QWidget *parent = nullptr);
    BottomNavigationBar *bar() const { return m_bar; }

private:
    BottomNavigationBar *m_bar;
};
