#pragma once

#include <QWidget>

class QVBoxLayout;

// The surface of the top bar's drop-down panels: a card of a fixed width in the theme's card
// colour with radius 8 and a soft shadow (black at 10 %, 5 down, blurred over 10), placed 16
// below its anchor with 4 of padding around it.
class DropDownCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGapBelowAnchor = 16;
    static constexpr int kPadding = 4;
    static constexpr int kShadowRoom = 12;
    static constexpr double kRadius = 8;

    DropDownCard(int cardWidth, QWidget *parent = nullptr);

    // The card's own layout (inside the card's edge).
    QVBoxLayout *cardLayout() const { return m_layout; }
    // The card in widget coordinates.
    QRect cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cardWidth;
    QVBoxLayout *m_layout;
};
