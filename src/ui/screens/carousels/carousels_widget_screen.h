#pragma once

#include "ui/screens/common/showcase_screen.h"

class CarouselImageLoader;
class CarouselView;

// "Carousels Widget": a hero carousel of picture cards (fetched in the background, placeholders
// until then or when they cannot be fetched), a multi-browse carousel of coloured boxes, one of
// home-control tiles, and an uncontained carousel of numbered cards.
class CarouselsWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit CarouselsWidgetScreen(QWidget *parent = nullptr);

    static const QStringList &heroFileNames();
    static const QStringList &heroTitles();

    CarouselView *heroCarousel() const { return m_hero; }
    CarouselView *multiBrowseCarousel() const { return m_multiBrowse; }
    CarouselView *tileCarousel() const { return m_tiles; }
    CarouselView *uncontainedCarousel() const { return m_uncontained; }
    CarouselImageLoader *imageLoader() const { return m_images; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitHeroToWindow(QSize windowSize);

    CarouselImageLoader *m_images;
    CarouselView *m_hero;
    CarouselView *m_multiBrowse;
    CarouselView *m_tiles;
    CarouselView *m_uncontained;
};
