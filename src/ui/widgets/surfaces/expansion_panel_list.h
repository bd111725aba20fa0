#pragma once

#include "ui/widgets/surfaces/material_surface.h"

class ExpansionTile;
class MaterialDivider;
class QVBoxLayout;

// A list of expansion panels on one raised surface (the card colour at elevation 2): each panel
// is an expansion tile whose body opens below its header, panels divided by lines. Expanded
// panels stand apart by 16.
class ExpansionPanelList : public MaterialSurface
{
    Q_OBJECT

public:
    explicit ExpansionPanelList(QWidget *parent = nullptr);

    // Appends a panel with a header title and a body (taken over).
    ExpansionTile *addPanel(const QString &title, QWidget *body);
    QList<ExpansionTile *> panels() const { return m_panels; }

    static constexpr int kExpandedGap = 16;

private:
    void updateGaps();

    QVBoxLayout *m_layout;
    QList<ExpansionTile *> m_panels;
    QList<MaterialDivider *> m_dividers;
};
