// The whole gallery column: every control can be reached by keyboard and is named for
// assistive technology; the page mirrors right-to-left; icons stay crisp at high pixel ratios.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/samples/showcase_material.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
// Gallery adds nothing to MaterialStyleTest; it gives this file's tests their own suite name, with
// the base fixture's set-up and tear-down around each test.
class Gallery : public MaterialStyleTest
{
};

// True as soon as any pixel is close to opaque (alpha above 200), scanning row by row; an image
// with no pixels gives false.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200)
                return true;
    return false;
}
} // namespace

TEST_F(Gallery, EveryKeyboardReachableControlHasAnAccessibleName)
{
    ShowcaseMaterial gallery;
    showOffscreen(&gallery, 900);
    int controls = 0;
    for (QWidget *w : gallery.findChildren<QWidget *>()) {
        // Skips widgets hidden inside the gallery, widgets Tab cannot reach, and widgets that pass
        // their focus to a proxy, so each reachable control is checked once, through itself.
        if (!w->isVisibleTo(&gallery) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        // Only buttons, sliders, combo boxes and line edits count as controls; other focusable
        // widgets are not required to carry a name.
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractSlider *>(w)
            && !qobject_cast<QComboBox *>(w) && !qobject_cast<QLineEdit *>(w))
            continue;
        ++controls;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        const QString name = a->text(QAccessible::Name);
        // A name of only spaces fails too; the message gives the widget's class and object name so
        // the failing control can be found.
        EXPECT_FALSE(name.trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    // Keeps the test from passing vacuously: if the filters above matched few widgets, the loop
    // would check almost nothing.
    EXPECT_GT(controls, 40);
}

TEST_F(Gallery, PageMirrorsRightToLeft)
{
    ShowcaseMaterial gallery;
    gallery.setLayoutDirection(Qt::RightToLeft);
    showOffscreen(&gallery, 900);
    // value(0) yields null rather than failing when there is no push button, which the next
    // assertion reports plainly.
    QPushButton *first = gallery.findChildren<QPushButton *>().value(0);
    ASSERT_NE(first, nullptr);
    // The first button's right edge, mapped into the gallery, must lie in the right half; at a
    // width of 900 that is an x above 450.
    EXPECT_GT(first->mapTo(&gallery, QPoint(first->width(), 0)).x(), gallery.width() / 2);
}

TEST_F(Gallery, IconsRenderAtThePixelRatio)
{
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QPixmap pm = MaterialIcon::pixmap(QStringLiteral("home"), 24, Qt::black, dpr);
        // The pixmap is measured in device pixels: 24 at ratio 1.0, 36 at 1.5, 48 at 2.0; the
        // ceiling covers ratios that give fractions.
        EXPECT_EQ(pm.width(), qCeil(24 * dpr));
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
        EXPECT_TRUE(hasInk(pm.toImage())) << dpr;
    }
    // Filled and outlined differ; an icon follows the colour it is painted in.
    const QImage filled = MaterialIcon::pixmap(QStringLiteral("home"), 24, Qt::black).toImage();
    const QImage outlined = MaterialIcon::pixmap(QStringLiteral("home"), 24, Qt::black, 1.0,
                                                 MaterialIcon::Variant::outlined)
                                .toImage();
    // More than 5% of the pixels must differ between the filled and outlined forms of one icon.
    EXPECT_GT(pixelDifference(filled, outlined), 0.05);
    const QIcon follows = MaterialIcon::icon(QStringLiteral("home"));
    EXPECT_TRUE(MaterialIcon::isMaterialIcon(follows));
    // An icon made without a colour reports an invalid one and so takes the painter's colour; one
    // made with red reports red.
    EXPECT_FALSE(MaterialIcon::colorOf(follows).isValid());
    EXPECT_EQ(MaterialIcon::colorOf(MaterialIcon::icon(QStringLiteral("home"),
                                                       MaterialIcon::Variant::filled, Qt::red)),
              QColor(Qt::red));
}

TEST_F(Gallery, PaintsAtTwiceThePixelRatio)
{
    ShowcaseMaterial gallery;
    showOffscreen(&gallery, 600);
    // Twice the widget's size at ratio 2 makes the gallery paint at double density; the
    // transparent fill lets hasInk tell whether anything was drawn.
    QImage image(gallery.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    gallery.render(&painter);
    // The painter has to end before the image is read.
    painter.end();
    EXPECT_TRUE(hasInk(image));
}
