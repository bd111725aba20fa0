// The crypto dashboard's picture cards keep their pictures and glyphs between paints: after a
// theme change, a resize or another pixel ratio, each card paints exactly like the same card
// whose pictures are rendered anew.

#include "tests/ui/screens/screen_test_support.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/screens/crypto_dashboard/coin_card.h"
#include "ui/screens/crypto_dashboard/featured_offer_card.h"
#include "ui/widgets/page/picture_paint.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

class CryptoCardPaint : public ScreenTest
{
protected:
    // The widget rendered into an image of the pixel ratio, pictures kept or not.
    static QImage paint(QWidget *widget, qreal dpr, bool keep)
    {
        PicturePaint::setCaching(keep);
        QImage image(widget->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        widget->render(&image);
        PicturePaint::setCaching(true);
        return image;
    }
};

TEST_F(CryptoCardPaint, CardsPaintLikeFreshPicturesAfterEveryChange)
{
    struct Card
    {
        const char *what;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Card cards[] = {
        {"offer card",
         [] {
             return std::make_unique<FeaturedOfferCard>(CryptoData::featuredOffers().first());
         }},
        {"coin card",
         [] {
             return std::make_unique<CoinCard>(CryptoData::coinCards().first());
         }},
    };
    struct Step
    {
        const char *what;
        bool dark;
        int width;
        qreal dpr;
    };
    // In this order: each step changes one thing against the one before.
    const Step steps[] = {
        {"light", false, 300, 1.0}, {"dark", true, 300, 1.0},      {"narrower", true, 240, 1.0},
        {"2x", true, 240, 2.0},     {"light 2x", false, 240, 2.0}, {"1x again", false, 300, 1.0},
    };
    for (const Card &card : cards) {
        install(false);
        const std::unique_ptr<QWidget> widget = card.make();
        QImage before;
        for (const Step &step : steps) {
            install(step.dark);
            widget->resize(step.width, widget->sizeHint().height());
            const QImage kept = paint(widget.get(), step.dpr, true);
            const QImage fresh = paint(widget.get(), step.dpr, false);
            // A kept picture is one layer under the card's rounded clip, where a fresh one is
            // blended shape by shape: edge pixels the clip covers in part, and translucent
            // shapes, round a few steps apart. A stale picture (other size, place or pixel
            // ratio) is off by far more.
            EXPECT_LE(worstChannelDifference(kept, fresh), 8) << card.what << ", " << step.what;
            // A theme change alone shows in the paint.
            if (before.size() == fresh.size())
                EXPECT_GT(pixelDifference(before, fresh), 0.01) << card.what << ", " << step.what;
            before = fresh;
        }
    }
}

} // namespace
