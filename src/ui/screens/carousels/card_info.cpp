/*
 * Maps any item index, negative ones too, onto a repeating cycle of eighteen colours at a chosen
 * opacity.
 */
#include "ui/screens/carousels/card_info.h"

namespace {

constexpr std::array<QRgb, 18> primaries {
    0xFFF44336, 0xFFE91E63, 0xFF9C27B0, 0xFF673AB7, 0xFF3F51B5, 0xFF2196F3,
    0xFF03A9F4, 0xFF00BCD4, 0xFF009688, 0xFF4CAF50, 0xFF8BC34A, 0xFFCDDC39,
    0xFFFFEB3B, 0xFFFFC107, 0xFFFF9800, 0xFFFF5722, 0xFF795548, 0xFF607D8B,
};

} // namespace

QColor carouselColor(int index, qreal opacity)
{
    const int n = int(primaries.size());
    // The double modulo keeps negative indices in range: index -1 gives ((-1 % 18) + 18) % 18 =
    // 17.
    QColor color = QColor::fromRgba(primaries[std::size_t(((index % n) + n) % n)]);
    color.setAlphaF(opacity);
    return color;
}
