#pragma once

#include <QList>
#include <QWidget>

// Places its cards in the grid of ProjectGridGeometry (padded 16), as high as the rows need.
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

    QList<QWidget *> m_cards;
};
