#pragma once

#include <QWidget>

class AppMenu;

// The scrolling list of a menu panel: for assistive technology the tree of the menu's entries,
// named by the panel's title, with the section titles as headings between them.
// (No meta-object of its own: its accessible interface is found by its C++ type.)
class MenuTreeList : public QWidget
{
public:
    explicit MenuTreeList(const AppMenu &menu, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_menu(menu)
    { }

    const AppMenu &menu() const { return m_menu; }

private:
    const AppMenu &m_menu;
};
