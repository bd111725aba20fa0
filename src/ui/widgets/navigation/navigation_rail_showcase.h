#pragma once

#include <QWidget>

class NavigationRail;
class QPushButton;

// A navigation rail ("Chat", "Tasks", "Folder", "Logout") of the given height beside a button
// "Expand and collapse" that toggles the extended rail.
class NavigationRailShowcase : public QWidget
{
public:
    explicit NavigationRailShowcase(int height = 350, QWidget *parent = nullptr);
    NavigationRail *rail() const { return m_rail; }
    QPushButton *expandButton() const { return m_expand; }

private:
    NavigationRail *m_rail;
    QPushButton *m_expand;
};
