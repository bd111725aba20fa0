// Carousels: weighted layouts share the width by their weights and move smoothly between items;
// the uncontained layout shrinks leaving items; snapping settles on whole items; the hero
// pictures are the asset set's own scenes, with a placeholder for a missing one.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/carousels/card_info.h"
#include "ui/screens/carousels/carousel_view.h"
#include "ui/screens/carousels/carousels_widget_screen.h"
#include "ui/screens/carousels/hero_item.h"
#include "ui/style/app_assets.h"

#include <QPainter>

namespace {

class Carousel : public ScreenTest
{
protected:
    static std::unique_ptr<CarouselView> view(int count, int width)
    {
        auto v = std::make_unique<CarouselView>(count, [](QPainter &, int, const QRectF &) {});
        v->resize(width, 100);
        return v;
    }

    static QList<qreal> widths(const CarouselView &v)
    {
        QList<qreal> result;
        for (const auto &item : v.visibleItems())
            result << item.second.width();
        return result;
    }

    static void expectWidths(const CarouselView &v, const QList<qreal> &expected)
    {
        const QList<qreal> actual = widths(v);
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 0.01) << i;
    }
};

} // namespace

TEST_F(Carousel, HeroStartsWithItsFirstItemLargeAndCanBringEveryItemToTheLargeSlot)
{
    auto hero = view(6, 800);
    hero->setFlexWeights({1, 7, 1});
    // The first item takes the large slot: 7/8 of the width, the next one 1/8.
    EXPECT_EQ(hero->visibleItems().front().first, 0);
    expectWidths(*hero, {700, 100});
    hero->setPosition(0);
    expectWidths(*hero, {800 / 9.0, 800 * 7 / 9.0, 800 / 9.0});
    // The last item reaches the large slot too.
    hero->setPosition(hero->maxPosition());
    EXPECT_EQ(hero->visibleItems().back().first, 5);
    expectWidths(*hero, {100, 700});
    // Between items the shares move smoothly and always fill the width.
    hero->setPosition(1.5);
    qreal total = 0;
    for (qreal w : widths(*hero))
        total += w;
    EXPECT_NEAR(total, 800, 0.01);
    expectWidths(*hero, {800 * 0.5 / 9, 800 * 4 / 9.0, 800 * 4 / 9.0, 800 * 0.5 / 9});
}

TEST_F(Carousel, MultiBrowseKeepsEverySlotFilled)
{
    auto multi = view(20, 900);
    multi->setFlexWeights({1, 2, 3, 2, 1}, false);
    EXPECT_EQ(multi->minPosition(), 0);
    EXPECT_EQ(multi->maxPosition(), 15);
    expectWidths(*multi, {100, 200, 300, 200, 100});
    multi->setPosition(99);
    EXPECT_EQ(multi->position(), 15);
    EXPECT_EQ(multi->visibleItems().back().first, 19);
    expectWidths(*multi, {100, 200, 300, 200, 100});
}

TEST_F(Carousel, UncontainedItemsShrinkAsTheyLeave)
{
    auto strip = view(20, 1000);
    strip->setUncontained(330, 200);
    EXPECT_EQ(strip->itemRect(0), QRectF(0, 0, 330, 100));
    EXPECT_EQ(strip->itemRect(3), QRectF(990, 0, 330, 100));
    // Scrolled by 100: the first item is squeezed to 230 at the start.
    strip->setPosition(100);
    EXPECT_EQ(strip->itemRect(0), QRectF(0, 0, 230, 100));
    EXPECT_EQ(strip->itemRect(1), QRectF(230, 0, 330, 100));
    // Scrolled by 200: it cannot shrink below 200 and slides out instead.
    strip->setPosition(200);
    EXPECT_EQ(strip->itemRect(0), QRectF(-70, 0, 200, 100));
    EXPECT_EQ(strip->maxPosition(), 20 * 330 - 1000);
}

TEST_F(Carousel, DragReleaseSnapsToAWholeItem)
{
    auto hero = view(6, 800);
    hero->setFlexWeights({1, 7, 1});
    hero->setItemSnapping(true);
    showOffscreen(hero.get(), 800);
    const qreal start = hero->position();
    // Drag a little over half the large slot toward the start: one item on.
    press(hero.get(), {600, 50});
    move(hero.get(), {400, 50});
    move(hero.get(), {230, 50});
    EXPECT_NE(hero->position(), std::round(hero->position()));
    release(hero.get(), {230, 50});
    settle(CarouselView::kSnapMs + 100);
    EXPECT_DOUBLE_EQ(hero->position(), start + 1);
    // Arrow keys step one item.
    key(hero.get(), Qt::Key_Right);
    settle(CarouselView::kSnapMs + 100);
    EXPECT_DOUBLE_EQ(hero->position(), start + 2);
}

TEST_F(Carousel, NineteenthUncontainedCardIsRedAgain)
{
    auto *screen = open<CarouselsWidgetScreen>({1440, 900});
    CarouselView *strip = screen->uncontainedCarousel();
    strip->setPosition(0);
    const QImage first = render(strip);
    const QPoint probe = strip->itemRect(0).topLeft().toPoint() + QPoint(40, 30);
    strip->setPosition(18 * 330);
    const QImage nineteenth = render(strip);
    const QPoint probe18 = strip->itemRect(18).topLeft().toPoint() + QPoint(40, 30);
    EXPECT_EQ(first.pixelColor(probe), nineteenth.pixelColor(probe18));
    // Red at half opacity over the card: clearly reddish.
    const QColor c = nineteenth.pixelColor(probe18);
    EXPECT_GT(c.red(), c.green() + 40);
    EXPECT_GT(c.red(), c.blue() + 40);
}

TEST_F(Carousel, HeroShowsTheAssetSetsScenes)
{
    auto *screen = open<CarouselsWidgetScreen>({1440, 900});
    CarouselView *hero = screen->heroCarousel();
    EXPECT_EQ(hero->itemCount(), 6);
    for (const QString &name : CarouselsWidgetScreen::heroPictureNames())
        EXPECT_TRUE(AppAssets::exists(name)) << name.toStdString();
    // At most half the window high; the first item covers 7/8 of the carousel.
    EXPECT_EQ(hero->height(), 450);
    EXPECT_NEAR(hero->itemRect(0).width(), hero->width() * 7 / 8.0, 1);

    // Near the top of the first item, above the shade behind the texts: the first scene, scaled
    // to cover a box as wide as 7/8 of the window and centred on the item.
    const QRectF item = hero->itemRect(0);
    const qreal boxWidth = std::max(screen->window()->width() * 7.0 / 8.0, item.width());
    QImage scene(QSize(qRound(boxWidth), hero->height()), QImage::Format_ARGB32_Premultiplied);
    scene.fill(Qt::transparent);
    QPainter scenePainter(&scene);
    AppAssets::paintCover(&scenePainter, QRectF(QPointF(), scene.size()),
                          CarouselsWidgetScreen::heroPictureNames().first());
    scenePainter.end();
    const QImage shot = render(hero);
    const QPoint probe(item.center().toPoint().x(), int(item.top()) + 20);
    const QColor expected = scene.pixelColor(scene.width() / 2, 20);
    const QColor actual = shot.pixelColor(probe);
    EXPECT_NEAR(actual.red(), expected.red(), 12);
    EXPECT_NEAR(actual.green(), expected.green(), 12);
    EXPECT_NEAR(actual.blue(), expected.blue(), 12);
    EXPECT_EQ(expected.alpha(), 255);
}

// A picture missing from the set leaves a painted placeholder, not an empty or broken item.
TEST_F(Carousel, HeroItemWithoutItsPictureShowsAPlaceholder)
{
    QImage canvas(400, 300, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    HeroItem::paint(painter, QRectF(0, 0, 400, 300), 0, QStringLiteral("carousel/hero-404"),
                    QStringLiteral("The Flow"), 400, Qt::LeftToRight);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(200, 40).alpha(), 255);
}
