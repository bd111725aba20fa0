#pragma once

#include "ui/screens/project/project_grid_geometry.h"

#include <QList>
#include <QWidget>

// Places its cards in the grid of ProjectGridGeometry (padded 16), as high as the rows need. A
// card is never placed lower than its content needs.
class ProjectGridArea : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectGridArea(QWidget *parent = nullptr);

    void addCard(QWidget *card);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double windowWidth() const;
    ProjectGridGeometry geometryFor(int width) const;

    QList<QWidget *> m_cards;
};
