#pragma once

#include <QtGlobal>

// Fixed geometry of the table kit.
namespace TableMetrics {
constexpr int kCellPadding = 16; // text inset at both ends of a cell
// The least inset at either end of a heading squeezed into a column's share of the width.
constexpr int kCompactHeadingPadding = 8;
constexpr int kSortArrowSize = 18;
constexpr int kSortArrowGap = 2;
constexpr int kEmptyTextPadding = 20; // around "No data available."
constexpr int kEditorInset = 6; // between a cell and its text field
constexpr qreal kStripeOpacity = 0.2;
constexpr qreal kHoverOpacity = 0.1;
constexpr unsigned kStripeGrey = 0xFF9E9E9E;
constexpr int kPaginatorHeight = 56;
constexpr int kSubtitlePixelSize = 12; // the second line of a cell
} // namespace TableMetrics
