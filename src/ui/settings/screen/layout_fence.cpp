/*
 * Wraps one child widget so that the child's own relayouts stay inside the wrapper, and the page
 * around it is only laid out again when the child's size hints actually change. The constructor
 * takes the child, filters its show and hide events, and records its current hints in m_reported.
 * On each layout request, event() compares fresh hints against m_reported, calls updateGeometry()
 * only on a difference, and always places the child over the whole fence. The size queries pass
 * straight through to the child. resizeEvent resets the recorded hints, because the
 * height-for-width part depends on the current width.
 */
#include "ui/settings/screen/layout_fence.h"

#include <QEvent>

LayoutFence::LayoutFence(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    m_child->setParent(this);
    m_child->installEventFilter(this);
    setSizePolicy(m_child->sizePolicy());
    // Sets the baseline for the first layout request, so a request that changes nothing is not
    // passed upward.
    m_reported = hints();
}

LayoutFence::Hints LayoutFence::hints() const
{
    // The height-for-width part is taken at the fence's current width, so the same child can give
    // different hints after a resize.
    return {m_child->sizeHint(), m_child->minimumSizeHint(), heightForWidth(width())};
}

QSize LayoutFence::sizeHint() const
{
    return m_child->sizeHint();
}

QSize LayoutFence::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

bool LayoutFence::hasHeightForWidth() const
{
    return m_child->hasHeightForWidth();
}

int LayoutFence::heightForWidth(int width) const
{
    return m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : -1;
}

bool LayoutFence::eventFilter(QObject *watched, QEvent *event)
{
    // The fence is shown exactly while its child is (a hidden child leaves no gap).
    if (watched == m_child && event->type() == QEvent::HideToParent)
        hide();
    else if (watched == m_child && event->type() == QEvent::ShowToParent)
        show();
    return QWidget::eventFilter(watched, event);
}

bool LayoutFence::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        const Hints now = hints();
        // Uses the defaulted member-wise ==, so a change in any one of preferred size, minimum
        // size or height-for-width counts.
        if (!(now == m_reported)) {
            m_reported = now;
            updateGeometry();
        }
        // Done even when the hints are unchanged, so the child's new contents are placed at the
        // fence's size without the parent relaying out.
        m_child->setGeometry(rect());
        return true;
    }
    return QWidget::event(event);
}

void LayoutFence::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_child->setGeometry(rect());
    // After a resize the height for the new width becomes the baseline, so the next layout request
    // does not see the width change as a hint change.
    m_reported = hints();
}
