#pragma once

class QWidget;

// Padding around a page's scrolling content: 8, 12, 18 or 24 by the width of the window that
// shows `widget` (below 600, 1700, 2800 and from 2800 on).
namespace PagePadding {
int of(const QWidget *widget);
int forWindowWidth(double windowWidth);
} // namespace PagePadding
