#pragma once

#include <QList>
#include <QWidget>
#include <functional>

// How a card grid divides a width: the number of columns and the size of each card.
struct CardGridCells
{
    int columns = 1;
    double cardWidth = 0;
    double cardHeight = 0;

    // `columns` cards and the gaps between them filling `width`, each card `aspectRatio` times
    // as wide as high.
    static CardGridCells of(int columns, double width, double spacing, double aspectRatio);
};

// Places its cards row by row in the cells a rule gives for its width (padding taken off) and
// the width of its window, `spacing` between cards both ways; mirrored right to left. It is as
// high as its rows need and never places a card lower than the card's content needs. It does
// not scroll by itself.
class CardGrid : public QWidget
{
    Q_OBJECT

public:
    using CellsRule = std::function<CardGridCells(double width, double windowWidth)>;

    CardGrid(CellsRule rule, int padding, int spacing, QWidget *parent = nullptr);

    void addCard(QWidget *card);
    const QList<QWidget *> &cards() const { return m_cards; }
    // The cells for a grid `width` wide in the current window.
    CardGridCells cellsFor(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double windowWidth() const;

    CellsRule m_rule;
    int m_padding;
    int m_spacing;
    QList<QWidget *> m_cards;
    int m_placedColumns = 0;
};
