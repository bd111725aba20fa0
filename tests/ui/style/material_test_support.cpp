/*
 * Runs each style test under MaterialStyle with a manual animation clock and the settings' light
 * theme, then puts the earlier style back. SetUp records the running style's name before
 * installing; TearDown advances animations, restores the real clock and that style, and deletes
 * widgets queued for deletion. Widgets are shown off screen, painted through grab, and driven by
 * synthetic events sent straight to them. Two free functions compare renders: by share of
 * differing pixels and by worst channel difference.
 */
#include "tests/ui/style/material_test_support.h"

#include "ui/style/animation_driver.h"
#include "ui/style/material_style.h"
#include "ui/style/theme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>

void MaterialStyleTest::SetUp()
{
    // Read before install replaces the style; TearDown recreates the style from this name.
    m_previousStyle = QApplication::style()->name();
    // With the manual clock, animations advance only through advance, so renders do not depend on
    // timing.
    AnimationDriver::instance().setManualClock(true);
    MaterialStyle::install();
    install(false);
}

void MaterialStyleTest::TearDown()
{
    // Running animations are advanced by five seconds before the real clock returns.
    AnimationDriver::instance().advance(5000);
    AnimationDriver::instance().setManualClock(false);
    QApplication::setStyle(QStyleFactory::create(m_previousStyle));
    // Handles deleteLater requests now, so widgets a test closed are deleted before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MaterialStyleTest::install(bool dark)
{
    // Transition::None swaps the theme without a fade; processEvents lets the events posted by the
    // change be handled before anything is painted.
    Theme::setCurrent(settings.theme(dark), Theme::Transition::None);
    QCoreApplication::processEvents();
}

void MaterialStyleTest::showOffscreen(QWidget *widget, int width)
{
    // The widget is shown and laid out but not mapped to the screen.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QCoreApplication::processEvents();
    // heightForWidth when the widget supports it, otherwise its hinted height; at least 1, so the
    // widget never has zero height.
    const int height
        = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    widget->resize(width, std::max(height, 1));
    // Applies the new size to the children at once rather than on a later pass.
    if (widget->layout())
        widget->layout()->activate();
    QCoreApplication::processEvents();
}

QImage MaterialStyleTest::render(QWidget *widget)
{
    // Pending updates and layout requests are handled first, so the grab shows the current state.
    QCoreApplication::processEvents();
    // ARGB32 gives pixel() and the raw scanline reads below one 32-bit format to compare.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void MaterialStyleTest::settle(int ms)
{
    // Steps whole frames: the loop runs ms / kFrameMs steps rounded up, so the clock may pass ms
    // by up to one frame; with ms of 0 it does not advance.
    for (int t = 0; t < ms; t += AnimationDriver::kFrameMs)
        AnimationDriver::instance().advance(AnimationDriver::kFrameMs);
    QCoreApplication::processEvents();
}

namespace {
// The button causing the event is Left for press and release and none for a move; `buttons` is the
// state after it, so a release passes NoButton.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // The global position comes from mapToGlobal, so handlers reading either position agree.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // sendEvent delivers to `widget` synchronously, without hit testing by position.
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

void MaterialStyleTest::press(QWidget *widget, QPoint pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton);
}

void MaterialStyleTest::release(QWidget *widget, QPoint pos)
{
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

void MaterialStyleTest::move(QWidget *widget, QPoint pos)
{
    // Moves report the left button held, so a move between press and release reads as a drag.
    sendMouse(widget, QEvent::MouseMove, pos, Qt::LeftButton);
}

void MaterialStyleTest::click(QWidget *widget, QPoint pos)
{
    // No move is sent between, so the release lands where the press did.
    press(widget, pos);
    release(widget, pos);
}

void MaterialStyleTest::key(QWidget *widget, int k, Qt::KeyboardModifiers modifiers)
{
    // Only Space carries text, a single space; other keys are sent with empty text.
    QKeyEvent down(QEvent::KeyPress, k, modifiers,
                   k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, k, modifiers,
                 k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(widget, &up);
}

void MaterialStyleTest::hover(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // The old position (-1, -1) marks a hover coming from outside; an enter event follows at the
    // same centre, for widgets that watch either one.
    QHoverEvent enter(QEvent::HoverEnter, centre, widget->mapToGlobal(centre), QPointF(-1, -1));
    QCoreApplication::sendEvent(widget, &enter);
    QEnterEvent e(centre, centre, widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &e);
}

double pixelDifference(const QImage &a, const QImage &b)
{
    // Different sizes or a null image count as wholly different, 1.0.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Pixels are compared as raw 32-bit words, which requires both images in a 32-bit format
        // such as render's ARGB32.
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += ra[x] != rb[x];
    }
    // E.g. 12 differing pixels in a 100 by 100 image give 0.0012; the 64-bit product keeps the
    // pixel count from overflowing.
    return double(differing) / (qint64(a.width()) * a.height());
}

int worstChannelDifference(const QImage &a, const QImage &b)
{
    // Sizes that differ give the maximum, 255; alpha is never compared.
    if (a.size() != b.size())
        return 255;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                              qAbs(qBlue(p) - qBlue(q))});
        }
    return worst;
}
