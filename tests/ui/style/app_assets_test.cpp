/*
 * Checks the picture catalogue and the bundled fonts. Each catalogued name must resolve to a
 * resource that draws differently from the placeholder given for unknown names. A missing name
 * must still give a visible placeholder of the requested size times the device ratio. Every
 * licence entry needs packages and substantial text, and the script font families must report the
 * writing systems they claim.
 */
#include "ui/style/app_assets.h"
#include "ui/style/app_fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {
// Renders a named picture, 48 by 48 by default, so that images of different names can be compared
// pixel for pixel.
QImage rendered(const QString &name, const QSize &size = QSize(48, 48))
{
    return AppAssets::pixmap(name, size).toImage();
}
} // namespace

// Every catalogued picture is in the resources and draws as itself, not as the placeholder.
TEST(AppAssets, EveryCataloguedPictureLoads)
{
    // The reference comes from a name outside the catalogue, so a catalogued picture that draws
    // identically to it has failed to load.
    const QImage placeholder = rendered(QStringLiteral("no/such-picture"));
    for (const QString &name : AppAssets::names()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = AppAssets::path(name);
        ASSERT_FALSE(file.isEmpty());
        // SVG files also get a parse check through QSvgRenderer::isValid; other files are checked
        // only by the comparison below.
        if (file.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer renderer(file);
            EXPECT_TRUE(renderer.isValid());
        }
        EXPECT_NE(rendered(name), placeholder);
    }
}

TEST(AppAssets, ScreensFindTheirPicturesByName)
{
    for (const char *name : {"coins/btc", "coins/eth", "coins/ltc", "coins/xrp", "avatars/avatar-1",
                             "avatars/avatar-9", "products/product-5", "carousel/hero-6",
                             "patterns/pattern", "maps/world"})
        EXPECT_TRUE(AppAssets::names().contains(QLatin1String(name))) << name;
}

// A missing picture is a neutral placeholder of the asked size, painted wherever it is asked for.
TEST(AppAssets, MissingPictureGivesPlaceholder)
{
    const QString missing = QStringLiteral("avatars/avatar-404");
    EXPECT_FALSE(AppAssets::exists(missing));
    EXPECT_TRUE(AppAssets::path(missing).isEmpty());
    // A scale of 2.0 doubles the pixel size: 40 by 30 logical becomes 80 by 60, and pixel (40, 30)
    // is the centre of that image.
    const QPixmap pixmap = AppAssets::pixmap(missing, QSize(40, 30), 2.0);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(80, 60));
    EXPECT_GT(qAlpha(pixmap.toImage().pixel(40, 30)), 0);

    QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // paint must also draw the placeholder, so the centre of the transparent 20 by 20 canvas gains
    // alpha.
    AppAssets::paint(&painter, QRectF(0, 0, 20, 20), missing);
    painter.end();
    EXPECT_GT(qAlpha(canvas.pixel(10, 10)), 0);
}

TEST(AppAssets, EveryLicenceHasItsText)
{
    for (const LicenseEntry &entry : AppAssets::licenses()) {
        EXPECT_FALSE(entry.packages.isEmpty());
        // More than 500 characters rules out an empty or stub text; the joined package names
        // identify a failing entry.
        EXPECT_GT(entry.text.size(), 500) << entry.packages.join(',').toStdString();
    }
}

// Arabic, Hindi and Bengali text uses the carried fonts of those scripts.
TEST(AppFonts, ScriptFontsTravelWithTheProgram)
{
    const struct
    {
        const char *family;
        QFontDatabase::WritingSystem system;
    } cases[] = {{"Noto Sans Arabic", QFontDatabase::Arabic},
                 {"Noto Sans Devanagari", QFontDatabase::Devanagari},
                 {"Noto Sans Bengali", QFontDatabase::Bengali}};
    for (const auto &c : cases) {
        const QString family = QString::fromLatin1(c.family);
        EXPECT_TRUE(AppFonts::scriptFamilies().contains(family)) << c.family;
        // Being listed is not enough: the font database must also report the expected writing
        // system for the family.
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(c.system)) << c.family;
    }
    EXPECT_EQ(AppFonts::signatureFamily(), QStringLiteral("Dancing Script"));
}
