#pragma once

#include <functional>

class QWidget;
class QPoint;

namespace UiTest {
// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 3000);
// Runs the event loop for `ms` milliseconds.
void pump(int ms);
// A full left click (press and release) at `pos` in `widget`.
void click(QWidget *widget, const QPoint &pos);
// Mouse entering and leaving `widget`.
void hover(QWidget *widget, const QPoint &pos);
void unhover(QWidget *widget);
} // namespace UiTest
