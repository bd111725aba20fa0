/*
 * Puts a frameless, vertically scrolling list into the drawer's content. Callers fill the list's
 * layout, and both viewport and list stay unfilled so that the drawer's painted surface shows
 * behind the entries.
 */
#include "ui/widgets/navigation/scrolling_drawer.h"

#include <QScrollArea>
#include <QVBoxLayout>

ScrollingDrawer::ScrollingDrawer(QWidget *parent)
    : Drawer(parent)
    , m_scroll(new QScrollArea(content()))
    , m_list(new QWidget)
    , m_listLayout(new QVBoxLayout(m_list))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget and no horizontal bar, entries are stretched to the viewport width
    // instead of scrolling sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_scroll->setWidget(m_list);
    m_list->setAutoFillBackground(false); // setWidget turns it on: keep the drawer's surface
    contentLayout()->addWidget(m_scroll, 1);
}
