/*
 * Renders every toast kind and style over a painted mock dashboard and checks sampled pixels of
 * the grabbed picture, once per palette through a parameterised suite, plus one right-to-left
 * case. Toasts go through the host's overlay. Animations are finished and each card's progress is
 * advanced by a different amount before the host is grabbed. Card geometry from faceRect,
 * textRect, progressRect and iconRect, moved by the card's position, picks which pixels to compare
 * against the kind colours and the card's own colours. Pictures are written to disk only when an
 * environment variable names a folder.
 */
#include "ui/widgets/toast/toast_overlay.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// A stand-in for the dashboard: top bar, side menu and coloured tiles to sit under the toasts.
class MockDashboard : public QWidget
{
protected:
    // Paints with the widget's palette, so the test's light or dark palette decides the window,
    // bar and menu colours. The tiles keep fixed colours, so blurred cards have something coloured
    // to show through. Worked tile geometry: column 3, row 3 spans x 940 to 1156 and y 658 to 828,
    // inside the 1200 by 880 host the test uses.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette &pal = palette();
        p.fillRect(rect(), pal.color(QPalette::Window));
        p.fillRect(QRect(0, 0, width(), 64), pal.color(QPalette::Base));
        p.fillRect(QRect(0, 64, 220, height() - 64), pal.color(QPalette::Base));
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRect(24, 0, 300, 64), Qt::AlignVCenter, QStringLiteral("Quillary"));
        for (int i = 0; i < 9; ++i)
            p.drawText(QRect(24, 90 + i * 40, 180, 24), Qt::AlignVCenter,
                       QStringLiteral("Menu entry %1").arg(i + 1));
        const QColor tiles[] = {QColor(0x67, 0x50, 0xA4), QColor(0x00, 0x96, 0x88),
                                QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0x98, 0x00)};
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const QRectF tile(244 + col * 232, 88 + row * 190, 216, 170);
                p.setPen(Qt::NoPen);
                // (row + col) % 4 shifts the colour by one per column and per row, so tiles side
                // by side or stacked never share a colour.
                p.setBrush(tiles[(row + col) % 4]);
                p.drawRoundedRect(tile, 16, 16);
                p.setPen(Qt::white);
                // Label amounts grow by 7 per row and by 3 per column; for example, row 2, column
                // 1 reads $29k.
                p.drawText(tile.adjusted(16, 16, -16, -16), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("Revenue\n$%1k").arg(12 + row * 7 + col * 3));
            }
        }
    }
};

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x14, 0x13, 0x18));
    p.setColor(QPalette::WindowText, QColor(0xE6, 0xE1, 0xE6));
    p.setColor(QPalette::Base, QColor(0x24, 0x23, 0x29));
    p.setColor(QPalette::Text, QColor(0xE6, 0xE1, 0xE6));
    return p;
}

QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xF4, 0xF2, 0xF7));
    p.setColor(QPalette::WindowText, QColor(0x1C, 0x1B, 0x1F));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x1C, 0x1B, 0x1F));
    return p;
}

// Largest per-channel difference, from 0 to 255, with alpha ignored; every tolerance below (2, 8,
// 30, 40, 110) is in these units.
int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Writes the picture when QUILLARY_SNAP_DIR names a folder (for looking at the toasts).
void keep(const QPixmap &pixmap, const QString &name)
{
    // An unset or empty variable means nothing is written. mkpath creates any missing parent
    // folders, and save picks the image format from the .png suffix.
    const QString dir = qEnvironmentVariable("QUILLARY_SNAP_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    pixmap.save(dir + QLatin1Char('/') + name);
}

// Test parameter: the name labels the gtest instance and the saved file names, and the palette is
// set on the host.
struct Mode
{
    const char *name;
    QPalette palette;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const Mode &mode, std::ostream *os)
{
    *os << mode.name;
}

class ToastRender : public ::testing::TestWithParam<Mode>
{
};

} // namespace

// Every kind in every style of the showcase: the flat cards with blur, the flat-and-coloured
// cards and the filled cards, in the order the showcase shows them.
TEST_P(ToastRender, EveryKindAndStyle)
{
    MockDashboard host;
    host.setPalette(GetParam().palette);
    // At 1200 by 880 the host holds the whole tile grid, so there is painted content under the
    // cards.
    host.resize(1200, 880);
    host.show();

    const ToastType types[]
        = {ToastType::error, ToastType::warning, ToastType::info, ToastType::success};
    const ToastStyle styles[]
        = {ToastStyle::flat, ToastStyle::flatColored, ToastStyle::fillColored};
    // One overlay for the host collects all twelve cards: three styles times four kinds.
    ToastOverlay *overlay = ToastOverlay::of(&host);
    for (ToastStyle style : styles) {
        for (ToastType type : types) {
            ToastOptions options;
            options.title = QStringLiteral("Component updates available.");
            options.type = type;
            options.style = style;
            // Only flat cards are blurred, matching the see-through check at the end, which looks
            // only at blurred cards.
            options.applyBlurEffect = style == ToastStyle::flat;
            overlay->showToast(options);
        }
    }
    // Settles the entry animations before any geometry is read or any pixel is sampled.
    overlay->finishAnimations();
    // Part of each display time gone, so the bars show different stages of running down.
    int stage = 0;
    for (ToastCard *card : overlay->toasts()) {
        // Advances grow by 230 per card: the first card gets 300 and the twelfth gets 300 + 230 ×
        // 11 = 2830, so each progress bar shows a different remaining length.
        card->motion().advance(300 + 230 * stage++);
        card->update();
    }
    const QPixmap shot = host.grab();
    keep(shot, QStringLiteral("toasts_%1.png").arg(QLatin1String(GetParam().name)));
    // The double-size copy with device pixel ratio 2 renders the same logical layout at twice the
    // resolution; it is only saved, not checked.
    QPixmap hiDpi(host.size() * 2);
    hiDpi.setDevicePixelRatio(2);
    host.render(&hiDpi);
    keep(hiDpi, QStringLiteral("toasts_%1@2x.png").arg(QLatin1String(GetParam().name)));

    const QImage image = shot.toImage();
    const QColor base = GetParam().palette.color(QPalette::Base);
    for (const ToastCard *card : overlay->toasts()) {
        // Card geometry is in card coordinates; adding the card's position places it in the
        // grabbed picture.
        const QRect face = card->faceRect().translated(card->pos());
        // Samples five pixels in from the face's left edge, at mid-height.
        const QColor pixel = image.pixelColor(face.left() + 5, face.center().y());
        const ToastColors colors = card->colors();
        const char *kind = toastKind(card->options().type).name;
        switch (card->options().style) {
        case ToastStyle::fillColored:
            // Filled cards must show the kind's own colour almost exactly, within 2.
            EXPECT_LE(distance(pixel, QColor::fromRgba(toastKind(card->options().type).color)), 2)
                << kind;
            break;
        case ToastStyle::flatColored:
            // Flat-coloured cards are compared with the background colour the card reports for
            // itself.
            EXPECT_LE(distance(pixel, colors.background), 2) << kind;
            break;
        case ToastStyle::flat:
            // Frosted: mostly the surface, with the blurred window showing through.
            EXPECT_LE(distance(pixel, base), 110) << kind;
            break;
        }
        // The title is drawn in the card's text colour somewhere in its text area.
        bool textFound = false;
        const QRect text = card->textRect().translated(card->pos());
        // Scans only the first 60 columns of the text area, column by column and row by row, and
        // stops at the first pixel within 40 of the text colour; the loose tolerance lets
        // antialiased glyph edges count.
        for (int x = text.left(); x < text.left() + 60 && !textFound; ++x) {
            for (int y = text.top(); y <= text.bottom() && !textFound; ++y)
                textFound = distance(image.pixelColor(x, y), colors.text) <= 40;
        }
        EXPECT_TRUE(textFound) << kind;
        // The bar has run down from the end side: filled at its start, only track at its end.
        const QRect bar = card->progressRect().translated(card->pos());
        const int barY = bar.center().y();
        // The pixels 20 in from each end of the bar, on its middle row, must differ by more than
        // 30: one end is still filled and the other shows only the track.
        EXPECT_GT(distance(image.pixelColor(bar.left() + 20, barY),
                           image.pixelColor(bar.right() - 20, barY)),
                  30)
            << kind;
    }
    // The blurred cards let the coloured tiles behind them show through somewhere.
    int seeThrough = 0;
    // Counts blurred cards whose surface, 60 pixels right of the face centre, differs from the
    // palette's Base colour by more than 8. One such card is enough; not every card has to pass.
    for (const ToastCard *card : overlay->toasts()) {
        if (!card->options().applyBlurEffect)
            continue;
        const QRect face = card->faceRect().translated(card->pos());
        if (distance(image.pixelColor(face.center().x() + 60, face.center().y()), base) > 8)
            ++seeThrough;
    }
    EXPECT_GT(seeThrough, 0);
}

// The name generator turns the parameter names into the instance suffixes light and dark.
INSTANTIATE_TEST_SUITE_P(Modes, ToastRender,
                         ::testing::Values(Mode {"light", lightPalette()},
                                           Mode {"dark", darkPalette()}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ToastRenderRtl, ArabicToastsMirror)
{
    MockDashboard host;
    host.setPalette(lightPalette());
    // In a right-to-left host the cards are mirrored, so the icon moves into the right half of the
    // card.
    host.setLayoutDirection(Qt::RightToLeft);
    host.resize(900, 360);
    host.show();
    ToastOverlay *overlay = ToastOverlay::of(&host);
    const ToastStyle styles[]
        = {ToastStyle::flat, ToastStyle::flatColored, ToastStyle::fillColored};
    for (ToastStyle style : styles) {
        ToastOptions options;
        options.title = QStringLiteral("تحديثات المكونات متاحة.");
        options.type = ToastType::info;
        options.style = style;
        options.applyBlurEffect = style == ToastStyle::flat;
        overlay->showToast(options);
    }
    overlay->finishAnimations();
    const QPixmap shot = host.grab();
    keep(shot, QStringLiteral("toasts_rtl.png"));
    // The icon disc sits at the right-hand end of the filled card.
    const ToastCard *filled = overlay->toasts().first();
    // Samples 8 pixels above the icon centre, in host coordinates; the filled style paints its
    // icon disc white.
    const QPoint disc = filled->iconRect().center() + filled->pos() + QPoint(0, -8);
    EXPECT_LE(distance(shot.toImage().pixelColor(disc), Qt::white), 2);
    // Both rects are in card coordinates, so this holds wherever the card sits on the host.
    EXPECT_GT(filled->iconRect().left(), filled->faceRect().center().x());
}
