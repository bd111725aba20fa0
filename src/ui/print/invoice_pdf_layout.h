#pragma once

#include <QColor>
#include <QSizeF>

// The fixed page, spacing and colours of the printed invoice, in points.
namespace InvoicePdfLayout {
constexpr QSizeF kPage {595.2756, 841.8898}; // A4 portrait
constexpr qreal kMargin = 56.6929; // 2 cm
constexpr qreal kPadding = 8; // inside the margin
constexpr qreal kInset = kMargin + kPadding;
constexpr qreal kContentWidth = 595.2756 - 2 * kInset;
constexpr qreal kContentTop = kInset;
constexpr qreal kContentBottom = 841.8898 - kInset;
constexpr qreal kBandGap = 8;
constexpr qreal kDividerBand = 16;
constexpr qreal kQrSize = 80;
constexpr qreal kAddressGap = 20;
constexpr qreal kDatesGap = 80;
constexpr qreal kCellPadding = 12;
constexpr qreal kTotalsWidth = 250;
constexpr qreal kTotalsDividerBand = 32;
constexpr qreal kSignatureHeight = 40;
constexpr qreal kBaseSize = 12;
// Column shares of the items table: #, product details, quantity, unit price, total.
constexpr qreal kColumnShares[] = {0.5, 3, 1, 1, 1};

inline QColor brand()
{
    return QColor(0x2f, 0x9b, 0x8c);
}
inline QColor badgeText()
{
    return QColor(0xF5, 0x9E, 0x0B);
}
inline QColor badgeBackground()
{
    return QColor(0xFF, 0xFB, 0xEB);
}
inline QColor label()
{
    return QColor(0x9E, 0x9E, 0x9E);
}
inline QColor totalsLabel()
{
    return QColor(0x61, 0x61, 0x61);
}
inline QColor discount()
{
    return QColor(0xF4, 0x43, 0x36);
}
inline QColor noteBox()
{
    return QColor(0xF5, 0xF5, 0xF5);
}
inline QColor tableLine()
{
    return QColor(0xE0, 0xE0, 0xE0);
}
} // namespace InvoicePdfLayout
