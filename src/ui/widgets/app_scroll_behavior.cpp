/*
 * Gives scroll areas drag scrolling without overshoot and adjusts keyboard focus in QScrollArea
 * pages. One application-wide filter, installed once, reacts to Show events. A qualifying area
 * gets a left-button QScroller gesture on its viewport and a dynamic property that marks it, so
 * the setup runs once per area. A QScrollArea whose content holds tab-focusable widgets stops
 * taking focus itself.
 */
#include "ui/widgets/app_scroll_behavior.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScroller>
#include <QTextEdit>
#include <algorithm>

namespace {
const char *kMarker = "quillaryDragScroll";

bool wantsDragScroll(const QAbstractScrollArea *area)
{
    // Text editors are left out because a left-button drag there selects text; item views with
    // dragging enabled keep the drag for drag and drop.
    if (qobject_cast<const QTextEdit *>(area) || qobject_cast<const QPlainTextEdit *>(area))
        return false;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(area))
        return !view->dragEnabled();
    return true;
}
} // namespace

void AppScrollBehavior::install()
{
    static AppScrollBehavior *filter = nullptr;
    if (!filter) {
        filter = new AppScrollBehavior(qApp);
        qApp->installEventFilter(filter);
    }
}

void AppScrollBehavior::enable(QAbstractScrollArea *area)
{
    // The marker property makes repeated Show events, or repeated calls, a no-op.
    if (!area || area->property(kMarker).toBool())
        return;
    area->setProperty(kMarker, true);
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(area->viewport())->scrollerProperties();
    // All overshoot factors are zero and both policies are off, so a drag stops hard at the ends
    // of the content.
    props.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.0);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.0);
    props.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.0);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(area->viewport())->setScrollerProperties(props);
}

void AppScrollBehavior::handKeyboardToContent(QScrollArea *area)
{
    QWidget *content = area->widget();
    if (!content || area->focusPolicy() == Qt::NoFocus)
        return;
    const QList<QWidget *> inside = content->findChildren<QWidget *>();
    const bool hasControls = std::any_of(
        inside.begin(), inside.end(), [](QWidget *w) { return w->focusPolicy() & Qt::TabFocus; });
    // The area gives up focus so Tab goes straight to the controls inside; an area that already
    // has NoFocus was left alone above.
    if (hasControls)
        area->setFocusPolicy(Qt::NoFocus);
}

bool AppScrollBehavior::isEnabled(const QAbstractScrollArea *area)
{
    return area && area->property(kMarker).toBool();
}

bool AppScrollBehavior::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(watched);
            area && wantsDragScroll(area))
            enable(area);
        if (auto *page = qobject_cast<QScrollArea *>(watched))
            handKeyboardToContent(page);
    }
    // Always false, so every event still reaches its widget.
    return false;
}
