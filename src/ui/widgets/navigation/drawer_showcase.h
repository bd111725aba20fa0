#pragma once

#include "ui/widgets/navigation/drawer.h"

#include <QPointer>
#include <QWidget>

class QPushButton;

// A plain drawer ("Drawer") drawn in place, and a button "Open Drawer" that slides the same
// kind of drawer in over the window (closed by its "Close" button, Escape or the scrim).
class DrawerShowcase : public QWidget
{
public:
    explicit DrawerShowcase(QWidget *parent = nullptr);
    ~DrawerShowcase() override;

    Drawer *drawer() const { return m_inPlace; }
    QPushButton *openButton() const { return m_open; }
    // The drawer over the window, created on the first opening.
    Drawer *modalDrawer() const { return m_modal; }
    void openDrawer();

private:
    Drawer *m_inPlace;
    QPushButton *m_open;
    QPointer<Drawer> m_modal;
};
