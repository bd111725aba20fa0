/*
 * Turns a ThemedLabel into a link: a left-button release inside the label, or Return, Enter or
 * Space while it has focus, calls activate, which runs the stored action only when the label is
 * enabled and an action exists.
 */
#include "ui/widgets/page/link_label.h"

#include "ui/widgets/page/link_label_accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, quillary::TextStyleRole role,
                     std::function<void()> onActivate, QWidget *parent)
    : ThemedLabel(text, role, parent)
    , m_onActivate(std::move(onActivate))
{
    LinkLabelAccessible::install();
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a click does not give the label focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
}

void LinkLabel::activate()
{
    if (isEnabled() && m_onActivate)
        m_onActivate();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the label, so pressing and dragging off it does not activate.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    ThemedLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        activate();
        // Activation keys are consumed here and not passed to the base class.
        return;
    }
    ThemedLabel::keyPressEvent(event);
}
