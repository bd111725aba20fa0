#pragma once

#include "ui/widgets/navigation/drawer.h"

class QScrollArea;

// A drawer whose content is a list that scrolls vertically, on the drawer's own surface. Entries
// go into listLayout() (no margins, no spacing until set); widgets below the list go into the
// drawer's contentLayout().
class ScrollingDrawer : public Drawer
{
    Q_OBJECT

public:
    explicit ScrollingDrawer(QWidget *parent = nullptr);

    QWidget *list() const { return m_list; }
    QVBoxLayout *listLayout() const { return m_listLayout; }
    QScrollArea *scrollArea() const { return m_scroll; }

private:
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
};
