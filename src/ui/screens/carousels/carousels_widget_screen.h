#pragma once

#include "ui/screens/common/showcase_screen.h"

class CarouselView;

// "Carousels Widget": a hero carousel of picture cards (six scenes of the asset set), a
// multi-browse carousel of coloured boxes, one of home-control tiles, and an uncontained carousel
// of numbered cards.
class CarouselsWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit CarouselsWidgetScreen(QWidget *parent = nullptr);

    // The hero pictures' names in the asset set.
    static const QStringList &heroPictureNames();
    static const QStringList &heroTitles();

    CarouselView *heroCarousel() const { return m_hero; }
    CarouselView *multiBrowseCarousel() const { return m_multiBrowse; }
    CarouselView *tileCarousel() const { return m_tiles; }
    CarouselView *uncontainedCarousel() const { return m_uncontained; }

private:
    void fitHeroToWindow(QSize windowSize);

    CarouselView *m_hero;
    CarouselView *m_multiBrowse;
    CarouselView *m_tiles;
    CarouselView *m_uncontained;
};
