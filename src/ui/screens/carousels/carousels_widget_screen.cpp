/*
 * Builds a showcase card with four carousels: a snapping hero row of six titled pictures, a
 * multi-browse row of coloured boxes, a row of home-control tiles and an uncontained row of
 * numbered cards. Each CarouselView gets a paint function, and where its items show text, a namer.
 * A WindowSizeWatcher keeps the hero's height at half the window's.
 */
#include "ui/screens/carousels/carousels_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/carousels/card_info.h"
#include "ui/screens/carousels/carousel_view.h"
#include "ui/screens/carousels/hero_item.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QPainter>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

constexpr int kGap = 20;
constexpr int kMultiBrowseCount = 20;
constexpr int kUncontainedCount = 20;
constexpr int kTileIconSize = 32;

ThemedLabel *sectionLabel(const QString &text)
{
    auto *label = new ThemedLabel(text, TextStyleRole::titleSmall);
    label->setContentsMargins(8, 8, 8, 0);
    return label;
}

void paintColorBox(QPainter &painter, int index, const QRectF &rect)
{
    // Boxes are coloured by index through the repeating colour cycle at 0.8 opacity.
    painter.fillRect(rect, carouselColor(index, 0.8));
}

void paintTile(QPainter &painter, int index, const QRectF &rect)
{
    // The index must be below cardInfos.size(); the tiles carousel is built with exactly that many
    // items.
    const CardInfo &info = cardInfos[std::size_t(index)];
    painter.fillRect(rect, QColor::fromRgba(info.backgroundColor));
    QFont font = PaintUtil::font(TextStyleRole::bodyMedium);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    // Icon, a 4 pixel gap and one text line form a block centred vertically: with a 20 pixel line
    // the block is 56 high and starts 28 above the tile's centre.
    const qreal blockHeight = kTileIconSize + 4 + metrics.height();
    const qreal top = rect.center().y() - blockHeight / 2;
    MaterialIcon::paint(
        painter, QRectF(rect.center().x() - kTileIconSize / 2.0, top, kTileIconSize, kTileIconSize),
        QString::fromLatin1(info.icon), QColor::fromRgba(info.color));
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(info.color));
    // Cut off rather than wrapped.
    painter.drawText(QRectF(rect.left(), top + kTileIconSize + 4, rect.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(info.label));
}

QString numberedCardText(int index)
{
    // Cards are numbered from their index, so the first one reads "Show 0".
    return QStringLiteral("Show %1").arg(index);
}

void paintNumberedCard(QPainter &painter, int index, const QRectF &rect)
{
    painter.fillRect(rect, carouselColor(index, 0.5));
    QFont font = PaintUtil::font(TextStyleRole::bodyLarge);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, numberedCardText(index));
}

} // namespace

const QStringList &CarouselsWidgetScreen::heroPictureNames()
{
    // Six names, carousel/hero-1 to carousel/hero-6, one for each title below.
    static const QStringList names = [] {
        QStringList list;
        for (int i = 1; i <= 6; ++i)
            list << QStringLiteral("carousel/hero-%1").arg(i);
        return list;
    }();
    return names;
}

const QStringList &CarouselsWidgetScreen::heroTitles()
{
    static const QStringList titles {
        QStringLiteral("The Flow"),      QStringLiteral("Through the Pane"),
        QStringLiteral("Iridescence"),   QStringLiteral("Sea Change"),
        QStringLiteral("Blue Symphony"), QStringLiteral("When It Rains"),
    };
    return titles;
}

CarouselsWidgetScreen::CarouselsWidgetScreen(QWidget *parent)
    : ShowcaseScreen(CarouselsWidgetRoute().pageName, QStringLiteral("Carousels Widget"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Carousels Widget")));

    m_hero = new CarouselView(
        int(heroPictureNames().size()), [this](QPainter &painter, int index, const QRectF &rect) {
            // Each paint reads the window width again, so the hero follows window resizes without
            // being rebuilt.
            HeroItem::paint(painter, rect, index, heroPictureNames().value(index),
                            heroTitles().value(index), window()->width() * 7.0 / 8.0,
                            layoutDirection());
        });
    m_hero->setObjectName(QStringLiteral("heroCarousel"));
    // With {1, 7, 1} the middle slot takes 7/9 of the width, and consuming the largest weight lets
    // the first and last pictures reach it.
    m_hero->setFlexWeights({1, 7, 1});
    m_hero->setItemSnapping(true);
    CatalogueName::setName(m_hero, QStringLiteral("a11y.carousels.hero"));
    m_hero->setItemNamer([](int index) { return heroTitles().value(index); });
    card->addWidget(m_hero);

    card->addSpacing(kGap);
    card->addWidget(sectionLabel(QStringLiteral("Multi-browse layout")));
    m_multiBrowse = new CarouselView(kMultiBrowseCount, paintColorBox);
    // Without consumption the first item starts in slot 0 and the row stops at 20 - 5 = 15.
    m_multiBrowse->setFlexWeights({1, 2, 3, 2, 1}, false);
    m_multiBrowse->setFixedHeight(50);
    CatalogueName::setName(m_multiBrowse, QStringLiteral("a11y.carousels.multiBrowse"));
    card->addWidget(m_multiBrowse);

    card->addSpacing(kGap);
    m_tiles = new CarouselView(int(cardInfos.size()), paintTile);
    // max_element finds the largest weight first at slot 0, so consumption changes nothing here:
    // positions run from 0 to 8 - 1 - 0 = 7.
    m_tiles->setFlexWeights({3, 3, 3, 2, 1});
    m_tiles->setFixedHeight(200);
    CatalogueName::setName(m_tiles, QStringLiteral("a11y.carousels.tiles"));
    m_tiles->setItemNamer(
        [](int index) { return QString::fromLatin1(cardInfos[std::size_t(index)].label); });
    card->addWidget(m_tiles);

    card->addSpacing(kGap);
    card->addWidget(sectionLabel(QStringLiteral("Uncontained layout")));
    m_uncontained = new CarouselView(kUncontainedCount, paintNumberedCard);
    // Cards are 330 pixels wide and shrink to 200 as they leave at the start.
    m_uncontained->setUncontained(330, 200);
    m_uncontained->setFixedHeight(200);
    CatalogueName::setName(m_uncontained, QStringLiteral("a11y.carousels.uncontained"));
    m_uncontained->setItemNamer([](int index) { return numberedCardText(index); });
    card->addWidget(m_uncontained);

    auto *watcher = new WindowSizeWatcher(this);
    connect(watcher, &WindowSizeWatcher::windowResized, this,
            &CarouselsWidgetScreen::fitHeroToWindow);
    // Called once directly, so the hero is sized before any resize signal arrives.
    fitHeroToWindow(watcher->windowSize());
}

// Keeps the hero at half the window's height: a 900 high window gives 450, and the max keeps it at
// least 1 pixel high.
void CarouselsWidgetScreen::fitHeroToWindow(QSize windowSize)
{
    // At most half the window high.
    m_hero->setFixedHeight(std::max(1, windowSize.height() / 2));
}
