#pragma once

// Whether a widget draws the style layer's focus ring when the keyboard brings the focus to it:
// the focus arrives and leaves by real Tab and Shift+Tab presses (as a keyboard user moves it),
// and the widget painted with the focus shows an outline in the ring's colour that it did not
// show without.

#include "ui/style/theme.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace FocusRingProbe {

inline bool close(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) <= 12 && std::abs(qGreen(a) - b.green()) <= 12
        && std::abs(qBlue(a) - b.blue()) <= 12 && qAlpha(a) > 200;
}

// Whether `focused` shows an outline in `color` that `unfocused` does not: new pixels of the
// colour on both outer quarters of one row (the outline's two sides) and, in one column, two
// new pixels of the colour at least 20 (or half the height) apart (its top and bottom).
inline bool showsNewOutline(const QImage &unfocused, const QImage &focused, QColor color)
{
    if (unfocused.size() != focused.size())
        return false;
    const int w = focused.width();
    const int h = focused.height();
    const auto added = [&](int x, int y) {
        return close(focused.pixel(x, y), color) && !close(unfocused.pixel(x, y), color);
    };
    bool sides = false;
    for (int y = 0; y < h && !sides; ++y) {
        bool start = false;
        bool end = false;
        for (int x = 0; x < w / 4; ++x)
            start = start || added(x, y);
        for (int x = w - w / 4; x < w; ++x)
            end = end || added(x, y);
        sides = start && end;
    }
    bool topAndBottom = false;
    const int apart = std::min(20, h / 2);
    for (int x = 0; x < w && !topAndBottom; ++x) {
        int first = -1;
        int last = -1;
        for (int y = 0; y < h; ++y)
            if (added(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
            }
        topAndBottom = first >= 0 && last - first >= apart;
    }
    return sides && topAndBottom;
}

inline QImage paint(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Renders
{
    bool reached = false; // the keyboard brought the focus to the widget
    QImage unfocused;
    QImage focused;
};

// Paints `widget` after Tab took the focus away from it and after Shift+Tab brought it back.
inline Renders byKeyboard(QWidget *widget)
{
    Renders r;
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (widget->hasFocus())
        return r; // no other stop in the window
    r.unfocused = paint(widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    r.reached = widget->hasFocus();
    r.focused = paint(widget);
    return r;
}

inline QColor ringColor()
{
    return Theme::current().colorScheme.secondary();
}

} // namespace FocusRingProbe
