#pragma once

#include "ui/widgets/navigation/scrolling_drawer.h"

class MaterialListTile;
class QPushButton;

// The file manager's side menu, a navigation-drawer panel: "Upload Files", the locations
// ("My Files" with its count, "Shared with Me" … "Trash"), then under "Categories" the four
// coloured categories, in a scrolling list over a divider. None of its entries acts.
class SideMenu : public ScrollingDrawer
{
    Q_OBJECT

public:
    explicit SideMenu(QWidget *parent = nullptr);

    QPushButton *uploadButton() const { return m_upload; }
    // The list's entries, in order (locations, then categories).
    const QList<MaterialListTile *> &entries() const { return m_entries; }

private:
    MaterialListTile *_buildEntry(const QString &icon, const QString &title, QWidget *list);

    QPushButton *m_upload;
    QList<MaterialListTile *> m_entries;
};
