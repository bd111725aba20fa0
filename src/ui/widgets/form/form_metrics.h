#pragma once

#include <QColor>

// Fixed geometry and the fixed Material palette colours of the form kit.
namespace FormMetrics {

constexpr int kLabelGap = 8; // label above its field
constexpr int kCompactLabelGap = 4;
constexpr int kFieldPadding = 8; // around each field of a pair
constexpr int kPairGap = 16;
constexpr int kSubmitWidth = 200;
constexpr int kErrorInset = 8; // error line under a check box

// Dashed borders: dash, gap and line width, and the padding inside the dashes.
constexpr qreal kDash = 10;
constexpr qreal kDashGap = 5;
constexpr qreal kDashWidth = 2;
constexpr int kDashPadding = 16;

inline QColor grey200()
{
    return QColor::fromRgb(0xFFEEEEEE);
}
inline QColor grey400()
{
    return QColor::fromRgb(0xFFBDBDBD);
}
inline QColor grey600()
{
    return QColor::fromRgb(0xFF757575);
}
inline QColor grey700()
{
    return QColor::fromRgb(0xFF616161);
}
inline QColor grey800()
{
    return QColor::fromRgb(0xFF424242);
}
inline QColor grey()
{
    return QColor::fromRgb(0xFF9E9E9E);
}
inline QColor blue()
{
    return QColor::fromRgb(0xFF2196F3);
}
inline QColor red()
{
    return QColor::fromRgb(0xFFF44336);
}

} // namespace FormMetrics
