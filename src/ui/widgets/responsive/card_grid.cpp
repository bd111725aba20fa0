/*
 * Places cards by hand in a grid. A caller-supplied rule turns the inner width and the window
 * width into a column count and a card size, and CardGridCells::of is a helper such a rule can
 * use. heightForWidth and resizeEvent both go through cellsFor, so the height given to the layout
 * matches the placement. A change in column count calls updateGeometry so the parent asks again.
 */
#include "ui/widgets/responsive/card_grid.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

CardGridCells CardGridCells::of(int columns, double width, double spacing, double aspectRatio)
{
    CardGridCells cells;
    cells.columns = std::max(1, columns);
    // Four columns over 1000 with spacing 20 give (1000 − 60) / 4 = 235 each, and an aspect ratio
    // of 1.5 makes them about 156.7 high. A width smaller than the spacing gives 0, not a negative
    // size.
    cells.cardWidth = std::max(0.0, (width - spacing * (cells.columns - 1)) / cells.columns);
    cells.cardHeight = aspectRatio > 0 ? cells.cardWidth / aspectRatio : 0;
    return cells;
}

CardGrid::CardGrid(CellsRule rule, int padding, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_rule(std::move(rule))
    , m_padding(padding)
    , m_spacing(spacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardGrid::addCard(QWidget *card)
{
    card->setParent(this);
    m_cards << card;
    updateGeometry();
}

double CardGrid::windowWidth() const
{
    return window() ? window()->width() : width();
}

CardGridCells CardGrid::cellsFor(int width) const
{
    // The padding comes off both sides before the rule sees the width.
    CardGridCells cells = m_rule(std::max(0, width - 2 * m_padding), windowWidth());
    cells.columns = std::max(1, cells.columns);
    // Where the rule would leave a card lower than its content, the card grows instead of
    // cutting its content off.
    int least = 0;
    // The tallest card's minimum sets the height of every cell, so all rows stay equal.
    for (const QWidget *card : m_cards)
        least = std::max(least, card->minimumSizeHint().height());
    cells.cardHeight = std::max(cells.cardHeight, double(least));
    return cells;
}

int CardGrid::heightForWidth(int width) const
{
    const CardGridCells cells = cellsFor(width);
    // Rounds up: 7 cards in 3 columns make 3 rows.
    const int rows = (int(m_cards.size()) + cells.columns - 1) / cells.columns;
    return 2 * m_padding
        + int(std::ceil(rows * cells.cardHeight + std::max(0, rows - 1) * m_spacing));
}

QSize CardGrid::sizeHint() const
{
    return {400, heightForWidth(400)};
}

void CardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const CardGridCells cells = cellsFor(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / cells.columns;
        const int column = i % cells.columns;
        double x = m_padding + column * (cells.cardWidth + m_spacing);
        // Mirrors x on a right-to-left page so that the first card sits at the right.
        if (rtl)
            x = width() - x - cells.cardWidth;
        const double y = m_padding + row * (cells.cardHeight + m_spacing);
        m_cards[i]->setGeometry(qRound(x), qRound(y), qRound(cells.cardWidth),
                                qRound(cells.cardHeight));
    }
    // Another column count means another height for this width: the layout asks again.
    if (cells.columns != m_placedColumns) {
        m_placedColumns = cells.columns;
        updateGeometry();
    }
}
