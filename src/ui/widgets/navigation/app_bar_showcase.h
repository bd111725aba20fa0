#pragma once

#include <QWidget>

class AppBar;
class QAbstractScrollArea;

// App bar samples: "AppBar" over a short scrolling list (scrolled under while the list is not at
// its top), "SliverAppBar", "SliverAppBar.medium" and "SliverAppBar.large".
class AppBarShowcase : public QWidget
{
public:
    explicit AppBarShowcase(QWidget *parent = nullptr);
    AppBar *scrollingBar() const { return m_scrolling; }
    QAbstractScrollArea *scrollArea() const { return m_area; }

private:
    AppBar *m_scrolling;
    QAbstractScrollArea *m_area;
};
