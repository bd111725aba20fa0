/*
 * Replaces Qt's own tooltip display with one driven by the theme. A single application-wide event
 * filter, created by install and deleted by uninstall, catches ToolTip events for widgets that
 * have tooltip text and shows that text itself. It waits longer when a widget's own wait property
 * exceeds the theme's wait.
 */
#include "ui/style/tooltip_timing.h"

#include "ui/style/theme.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {
const char *const kWaitProperty = "materialTooltipWaitMs";
constexpr int kReadingMsPerCharacter = 40;

ToolTipTiming *&instance()
{
    static ToolTipTiming *filter = nullptr;
    return filter;
}
} // namespace

void ToolTipTiming::install()
{
    if (instance() || !qApp)
        return;
    instance() = new ToolTipTiming();
    qApp->installEventFilter(instance());
}

void ToolTipTiming::uninstall()
{
    delete instance();
    instance() = nullptr;
}

void ToolTipTiming::setWaitDuration(QWidget *widget, int ms)
{
    widget->setProperty(kWaitProperty, ms);
}

int ToolTipTiming::displayTime(const QString &text)
{
    // A show duration of 1500 and a 20-character text give 1500 + 40*20 = 2300 ms.
    return Theme::current().tooltipTheme.showDurationMs + kReadingMsPerCharacter * int(text.size());
}

bool ToolTipTiming::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QString text = widget->toolTip();
    if (text.isEmpty())
        return false; // item views and others answer tooltips themselves
    const QPoint global = static_cast<QHelpEvent *>(event)->globalPos();
    const int waited = std::max(1, Theme::current().tooltipTheme.waitDurationMs);
    const QVariant own = widget->property(kWaitProperty);
    // Only the part of the widget's own wait beyond the theme wait is added here: an own wait of
    // 1200 with a theme wait of 500 delays 700 ms more, and a shorter own wait adds nothing.
    const int extra = own.isValid() ? own.toInt() - waited : 0;
    if (extra > 0) {
        QPointer<QWidget> guard(widget);
        QTimer::singleShot(extra, widget, [guard, global] {
            // Shows only if the widget still exists and the pointer is still over it once the
            // delay is over.
            if (guard && guard->underMouse())
                QToolTip::showText(global, guard->toolTip(), guard, QRect(),
                                   displayTime(guard->toolTip()));
        });
        // Consumes the event in both branches, so the widget and Qt do not show their own tooltip.
        return true;
    }
    QToolTip::showText(global, text, widget, QRect(), displayTime(text));
    return true;
}
