// Pre-rendered pixmaps (icons, shadows) follow the pixel ratio of the image a widget is rendered
// into, not only its screen's: a 2x render is as sharp as 2x, not a 1x render scaled up.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"

#include <QPainter>
#include <functional>

namespace {

// A widget whose whole look is one paint function.
class PaintedBox : public QWidget
{
public:
    explicit PaintedBox(std::function<void(QPainter &, const QRect &)> paint)
        : m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        resize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_paint(painter, rect());
    }

private:
    std::function<void(QPainter &, const QRect &)> m_paint;
};

QImage renderAt(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage scaledUp(const QImage &image, qreal ratio)
{
    QImage copy = image;
    copy.setDevicePixelRatio(1.0);
    return copy.scaled(copy.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean absolute difference of the grey values of two images of the same size.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

class PixelRatioTest : public MaterialStyleTest
{
};

TEST_F(PixelRatioTest, IconsRenderedInto2xImagesMatchThe2xGlyphNotA1xRenderScaledUp)
{
    struct Case
    {
        const char *name;
        std::function<void(QPainter &, const QRect &)> paint;
    };
    const QRect iconRect(16, 16, 32, 32);
    const Case cases[] = {
        {"glyph painted directly",
         [&](QPainter &p, const QRect &) {
             MaterialIcon::paint(p, iconRect, QStringLiteral("settings"), Qt::black);
         }},
        {"icon engine",
         [&](QPainter &p, const QRect &) {
             MaterialIcon::icon(QStringLiteral("settings"), MaterialIcon::Variant::filled,
                                Qt::black)
                 .paint(&p, iconRect);
         }},
        {"icon through the style's helper",
         [&](QPainter &p, const QRect &) {
             PaintUtil::drawIcon(p, iconRect, MaterialIcon::icon(QStringLiteral("settings")),
                                 Qt::black);
         }},
    };
    // The glyph rendered natively at 2x where the widget paints it.
    QImage native(QSize(128, 128), QImage::Format_ARGB32_Premultiplied);
    native.setDevicePixelRatio(2.0);
    native.fill(Qt::white);
    {
        QPainter p(&native);
        p.drawPixmap(iconRect.topLeft(),
                     MaterialIcon::pixmap(QStringLiteral("settings"), 32, Qt::black, 2.0));
    }
    const QImage expected = native.convertToFormat(QImage::Format_ARGB32);
    QImage blank(expected.size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    ASSERT_GT(meanDifference(expected, blank), 5.0); // the font has the glyph
    for (const Case &c : cases) {
        PaintedBox box(c.paint);
        const QImage twoX = renderAt(&box, 2.0);
        const QImage oneX = renderAt(&box, 1.0);
        ASSERT_EQ(twoX.size(), expected.size()) << c.name;
        // Closer to the native glyph than a 1x render scaled up, blocky or smooth.
        const double own = meanDifference(twoX, expected);
        for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            QImage scaled = oneX;
            scaled.setDevicePixelRatio(1.0);
            scaled = scaled.scaled(oneX.size() * 2, Qt::IgnoreAspectRatio, mode);
            const double blurred = meanDifference(scaled, expected);
            EXPECT_GT(blurred, 1.0) << c.name;
            EXPECT_LT(own, blurred / 4) << c.name << " " << mode;
        }
    }
}

TEST_F(PixelRatioTest, ShadowsRenderedInto2xImagesUseThe2xShadow)
{
    const qreal radius = 6;
    const int margin = 16;
    for (const qreal elevation : {1.0, 3.0, 8.0}) {
        const QRect shape(margin, margin, 32, 32);
        PaintedBox box([&](QPainter &p, const QRect &) {
            Elevation::paintShadow(p, shape, radius, elevation, Qt::black);
        });
        const QImage twoX = renderAt(&box, 2.0);
        // The shadow rendered natively at 2x, placed where the widget paints it.
        QImage native(twoX.size(), QImage::Format_ARGB32_Premultiplied);
        native.setDevicePixelRatio(2.0);
        native.fill(Qt::white);
        {
            QPainter p(&native);
            const int m = Elevation::shadowMargin(elevation);
            p.drawImage(QPointF(shape.left() - m, shape.top() - m),
                        Elevation::shadowImage(shape.size(), radius, elevation, Qt::black, 2.0));
        }
        const QImage expected = native.convertToFormat(QImage::Format_ARGB32);
        const QImage blurred = scaledUp(renderAt(&box, 1.0), 2.0);
        const double own = meanDifference(twoX, expected);
        const double scaled = meanDifference(blurred, expected);
        EXPECT_GT(scaled, 0.0) << elevation; // the 1x shadow differs from the 2x one
        EXPECT_LT(own, scaled / 4) << elevation;
    }
}

} // namespace
