// Carousels: weighted layouts share the width by their weights and move smoothly between items;
// the uncontained layout shrinks leaving items; snapping settles on whole items; the hero
// pictures fall back to placeholders when they cannot be fetched, and show when they can.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/carousels/card_info.h"
#include "ui/screens/carousels/carousel_image_loader.h"
#include "ui/screens/carousels/carousel_view.h"
#include "ui/screens/carousels/carousels_widget_screen.h"

#include <QPainter>
#include <QSignalSpy>

#ifdef QUILLARY_HAS_NETWORK
#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#endif

namespace {

class Carousel : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_baseUrl = CarouselImageLoader::baseUrl();
        // Nothing listens on port 1: every request fails at once, as without a network.
        CarouselImageLoader::setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    }
    void TearDown() override
    {
        CarouselImageLoader::setBaseUrl(m_baseUrl);
        ScreenTest::TearDown();
    }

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

private:
    QUrl m_baseUrl;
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

TEST_F(Carousel, HeroShowsPlaceholdersWhenPicturesCannotBeFetched)
{
    auto *screen = open<CarouselsWidgetScreen>({1440, 900});
    CarouselImageLoader *loader = screen->imageLoader();
    if (loader->pending() > 0) {
        QSignalSpy done(loader, &CarouselImageLoader::finished);
        ASSERT_TRUE(done.wait(10000));
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(loader->image(i).isNull());
    // At most half the window high; the first item covers 7/8 of the carousel.
    CarouselView *hero = screen->heroCarousel();
    EXPECT_EQ(hero->height(), 450);
    EXPECT_NEAR(hero->itemRect(0).width(), hero->width() * 7 / 8.0, 1);
    // The placeholder is painted (not an empty or broken item): it differs from the page.
    const QImage shot = render(hero);
    const QPoint inside = hero->itemRect(0).center().toPoint();
    EXPECT_NE(shot.pixelColor(inside), screen->palette().color(QPalette::Window));
    EXPECT_EQ(hero->itemCount(), 6);
}

#ifdef QUILLARY_HAS_NETWORK
TEST_F(Carousel, HeroShowsFetchedPictures)
{
    // A tiny image host on the loopback answering every request with a green picture.
    QImage green(64, 64, QImage::Format_ARGB32);
    green.fill(QColor(0, 200, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, png] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                          + QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" + png);
            socket->disconnectFromHost();
        });
    });
    CarouselImageLoader::setBaseUrl(
        QUrl(QStringLiteral("http://127.0.0.1:%1/pictures/").arg(server.serverPort())));

    auto *screen = open<CarouselsWidgetScreen>({1440, 900});
    CarouselImageLoader *loader = screen->imageLoader();
    if (loader->pending() > 0) {
        QSignalSpy done(loader, &CarouselImageLoader::finished);
        ASSERT_TRUE(done.wait(10000));
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(loader->image(i).isNull()) << i;
    CarouselView *hero = screen->heroCarousel();
    const QImage shot = render(hero);
    // Near the top, above the shade behind the texts: the picture's green.
    const QPoint probe = hero->itemRect(0).center().toPoint() - QPoint(0, hero->height() / 3);
    const QColor c = shot.pixelColor(probe);
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.red(), 60);
}
#endif
