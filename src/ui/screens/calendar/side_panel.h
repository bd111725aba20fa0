#pragma once

#include "ui/screens/calendar/event_data_source.h"
#include "ui/widgets/navigation/scrolling_drawer.h"

class DraggableEventChip;
class QPushButton;

// The calendar's side panel, a navigation-drawer surface: the "Create Eveny" button, the
// drag-and-drop hint, four draggable event chips and a short activity list. Its texts are taken
// in the language current when it is built.
class SidePanel : public ScrollingDrawer
{
    Q_OBJECT

public:
    explicit SidePanel(QWidget *parent = nullptr);

    QList<DraggableEventChip *> chips() const { return m_chips; }
    QPushButton *createButton() const { return m_create; }
    // Starts the list `inset` lower (clear of a bar that lies over the panel's top).
    void setTopInset(int inset);

private:
    DraggableEventChip *_buildDraggableEvent(const QColor &color, const Event &event,
                                             const QString &label);
    QWidget *_buildActivityItem(const QColor &color, const QString &text);

    QList<DraggableEventChip *> m_chips;
    QPushButton *m_create;
};
