// QR codes: the matrix libqrencode gives (size per version, the three finder patterns, a larger
// version for a longer text, no code for an oversized text) and its drawing, module by module.

#include "ui/widgets/qr/qr_matrix.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Whether the 7 × 7 finder pattern (dark ring, light ring, dark 3 × 3 core) sits at (left, top).
bool hasFinder(const QrMatrix &qr, int left, int top)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
            if (qr.isDark(left + x, top + y) != (ring != 2))
                return false;
        }
    }
    return true;
}

TEST(QrMatrixTest, EncodesWithFinderPatternsInThreeCorners)
{
    const QrMatrix qr = QrMatrix::encode(QStringLiteral("Invoice #INS-0120001"));
    ASSERT_FALSE(qr.isEmpty());
    // 20 bytes exceed version 1 at level L (17 bytes): version 2, 25 modules.
    EXPECT_EQ(qr.version(), 2);
    EXPECT_EQ(qr.size(), 17 + 4 * qr.version());
    const int far = qr.size() - 7;
    EXPECT_TRUE(hasFinder(qr, 0, 0));
    EXPECT_TRUE(hasFinder(qr, far, 0));
    EXPECT_TRUE(hasFinder(qr, 0, far));
    EXPECT_FALSE(hasFinder(qr, far, far));
}

TEST(QrMatrixTest, VersionGrowsWithTheTextAndGivesUpBeyondTheLargest)
{
    const struct
    {
        int length;
        QrMatrix::ErrorCorrection level;
        int version;
    } cases[] = {{17, QrMatrix::ErrorCorrection::Low, 1},
                 {18, QrMatrix::ErrorCorrection::Low, 2},
                 {17, QrMatrix::ErrorCorrection::High, 3},
                 {2953, QrMatrix::ErrorCorrection::Low, 40}};
    for (const auto &c : cases) {
        const QrMatrix qr = QrMatrix::encode(QString(c.length, QLatin1Char('a')), c.level);
        EXPECT_EQ(qr.version(), c.version) << c.length;
    }
    EXPECT_TRUE(QrMatrix::encode(QString(2954, QLatin1Char('a'))).isEmpty());
}

TEST(QrMatrixTest, DrawsEachModuleAsASquareOfItsColour)
{
    const QrMatrix qr = QrMatrix::encode(QStringLiteral("Invoice #INS-0120001"));
    const int cell = 4;
    // A wider image: the code is centred in the largest square of the rect.
    QImage image(qr.size() * cell + 20, qr.size() * cell, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    qr.paint(&painter, QRectF(image.rect()), Qt::black, Qt::white);
    painter.end();

    int wrong = 0;
    for (int y = 0; y < qr.size(); ++y) {
        for (int x = 0; x < qr.size(); ++x) {
            const QRgb pixel = image.pixel(10 + x * cell + cell / 2, y * cell + cell / 2);
            wrong += pixel != (qr.isDark(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0)) << "the margin beside the square stays unpainted";
}

} // namespace
