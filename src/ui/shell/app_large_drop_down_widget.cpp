/*
 * Builds content on demand and places it in the top-level window as an overlay next to the anchor,
 * clamped sideways to the window. toggle makes fresh content each time and registers it with the
 * escape stack and an outside-tap watcher; Escape, an outside press, a second toggle and
 * destruction all end in hideDropDown, which drops the window filter, stops the watcher and
 * schedules the content for deletion. While the content is shown, each window resize places it
 * again.
 */
#include "ui/shell/app_large_drop_down_widget.h"

#include "ui/shell/outside_tap_watcher.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QEvent>
#include <QHBoxLayout>

AppLargeDropDownWidget::AppLargeDropDownWidget(AnchorBuilder anchorBuilder,
                                               ContentBuilder contentBuilder, MenuPosition position,
                                               QWidget *parent)
    : QWidget(parent)
    , m_contentBuilder(std::move(contentBuilder))
    , m_position(position)
    , m_anchor(anchorBuilder([this] { toggle(); }))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_anchor);
}

AppLargeDropDownWidget::~AppLargeDropDownWidget()
{
    // The content is parented to the window, not to this widget, so it must be hidden and deleted
    // here or it would outlive it.
    hideDropDown();
}

void AppLargeDropDownWidget::toggle()
{
    // Measured before the shown check, so a closing toggle also updates anchorWidth.
    m_anchorWidth = m_anchor->width();
    if (isShown()) {
        hideDropDown();
        return;
    }
    // Not shown while the anchor is not laid out.
    if (!m_anchor->isVisible())
        return;
    m_window = window();
    // The builder gets the width just measured, e.g. an anchor 120 wide gives content built for
    // 120.
    m_content = m_contentBuilder(*m_anchorWidth);
    m_content->setParent(m_window);
    m_content->adjustSize();
    place();
    m_content->show();
    m_content->raise();
    EscapeStack::push(m_content, EscapeStack::openerFor(m_anchor), [this] { hideDropDown(); });
    m_window->installEventFilter(this);
    // The previous watcher is only stopped by hideDropDown; it is replaced here.
    delete m_watcher; // watches the new content
    m_watcher = new OutsideTapWatcher(
        m_content, [this] { hideDropDown(); }, this);
    m_watcher->setAnchor(m_anchor);
    m_watcher->start();
    emit shownChanged(true);
}

void AppLargeDropDownWidget::hideDropDown()
{
    if (!m_content)
        return;
    if (m_watcher)
        m_watcher->stop();
    if (m_window)
        m_window->removeEventFilter(this);
    m_content->hide();
    m_content->deleteLater();
    m_content = nullptr;
    emit shownChanged(false);
}

void AppLargeDropDownWidget::place()
{
    if (!m_content || !m_window)
        return;
    const QRect anchor(m_anchor->mapTo(m_window, QPoint(0, 0)), m_anchor->size());
    QRect box = dropDownRect(m_position, anchor, m_content->size(), layoutDirection());
    // Kept inside the window where it fits.
    const QRect bounds = m_window->rect();
    // Right edge first, then left: in a window 400 wide (right 399), a 200-wide box at x 350 moves
    // to x 200; a box wider than the window ends up at x 0 and overhangs on the right.
    if (box.right() > bounds.right())
        box.moveRight(bounds.right());
    if (box.left() < bounds.left())
        box.moveLeft(bounds.left());
    m_content->setGeometry(box);
}

bool AppLargeDropDownWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    // The event is never consumed; the filter only watches for resizes.
    return QWidget::eventFilter(watched, event);
}
