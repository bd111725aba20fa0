#pragma once

#include <QWidget>

class BottomAppBar;

// A bottom app bar with the actions "Open navigation menu", "Search" and "Favorite".
class BottomAppBarShowcase : public QWidget
{
public:
    explicit BottomAppBarShowcase(QWidget *parent = nullptr);
    BottomAppBar *bar() const { return m_bar; }

private:
    BottomAppBar *m_bar;
};
