/*
 * Animates a container's height between zero and its child's height. setShown drives a progress
 * value from 0 to 1. Each frame updates the geometry, so the parent layout asks heightForWidth
 * again, and places the child at its full height inside the smaller area.
 */
#include "ui/settings/controls/size_reveal.h"

#include <QEvent>
#include <QLayout>
#include <cmath>

SizeReveal::SizeReveal(QWidget *parent)
    : QWidget(parent)
    , m_progress(0.0)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Height depends on width, so a word-wrapped child gets the right height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_progress.setOnFrame([this] { onFrame(); });
    m_progress.setOnFinished([this] {
        // After a closing animation ends, the child is hidden so it stops painting and taking
        // input.
        if (!m_shown && m_child)
            m_child->hide();
        onFrame();
    });
}

void SizeReveal::setChild(QWidget *child)
{
    if (child == m_child)
        return;
    // The old child is deleted.
    delete m_child;
    m_child = child;
    if (m_child) {
        m_child->setParent(this);
        // Visible while shown or mid-animation, so a child swapped in during a close still shrinks
        // away.
        m_child->setVisible(m_shown || m_progress.isRunning());
    }
    onFrame();
}

void SizeReveal::setShown(bool shown, bool animate)
{
    // A repeated request is ignored, unless it asks to animate while an animation is running.
    if (shown == m_shown && !(animate && m_progress.isRunning()))
        return;
    m_shown = shown;
    if (m_child && shown)
        m_child->show();
    m_progress.animateTo(shown ? 1.0 : 0.0, animate ? kDurationMs : 0, QEasingCurve::InOutCubic);
    // Without animation the change is instant: the child hides now and the size updates at once.
    if (!animate) {
        if (m_child && !shown)
            m_child->hide();
        onFrame();
    }
}

int SizeReveal::childHeight(int width) const
{
    if (!m_child)
        return 0;
    if (m_child->hasHeightForWidth())
        return m_child->heightForWidth(width);
    return m_child->sizeHint().height();
}

int SizeReveal::heightForWidth(int width) const
{
    const qreal p = m_progress.value();
    if (p <= 0.0)
        return 0;
    // For example, a child height of 90 at progress 0.5 gives 45; the ceiling keeps partial pixels
    // visible.
    return int(std::ceil(childHeight(width) * p));
}

QSize SizeReveal::sizeHint() const
{
    const int w = m_child ? m_child->sizeHint().width() : 0;
    return QSize(w, heightForWidth(width() > 0 ? width() : w));
}

QSize SizeReveal::minimumSizeHint() const
{
    // Zero, so layouts may squeeze the area away entirely.
    return QSize(0, 0);
}

void SizeReveal::onFrame()
{
    updateGeometry();
    placeChild();
}

void SizeReveal::placeChild()
{
    if (!m_child || !m_child->isVisible())
        return;
    const int h = childHeight(width());
    // Opening: the bottom edge leads; closing: the top edge stays.
    const int y = m_shown ? height() - h : 0;
    m_child->setGeometry(0, y, width(), h);
}

void SizeReveal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChild();
}

bool SizeReveal::event(QEvent *event)
{
    // A layout change in the child makes the area measure itself again.
    if (event->type() == QEvent::LayoutRequest)
        onFrame();
    return QWidget::event(event);
}
