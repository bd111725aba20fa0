/*
 * Lays out and paints a bottom app bar. addAction keeps the action buttons in order, and
 * layoutActions places them. layoutActions runs again on every add, resize, layout-direction
 * change and theme change. Painting keeps a kShadowRoom strip at the top and draws the elevation
 * shadow clipped into that strip. It then fills the bar below the strip with the elevation surface
 * colour.
 */
#include "ui/widgets/navigation/bottom_app_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_item_accessible.h"
#include "ui/widgets/navigation/navigation_metrics.h"
#include "ui/widgets/navigation/theme_follower.h"

#include <QEvent>
#include <QPainter>

using namespace quillary;
using Metrics = NavigationMetrics::BottomAppBar;

BottomAppBar::BottomAppBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    NavigationItemAccessible::setRole(this, QAccessible::ToolBar);
    setAccessibleName(QStringLiteral("BottomAppBar"));
    // Hooked to theme changes so button geometry is worked out again from fresh size hints.
    ThemeFollower::attach(this, [this] { layoutActions(); });
}

BarIconButton *BottomAppBar::addAction(const QString &iconName, const QString &name)
{
    // The icon colour is passed as a function of the theme data rather than as one fixed colour.
    auto *button = new BarIconButton(
        iconName, name,
        [](const ThemeData &t) { return t.colorScheme.onSurfaceVariant().toQColor(); }, this);
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    button->show();
    m_actions.append(button);
    layoutActions();
    return button;
}

QSize BottomAppBar::sizeHint() const
{
    // The height is the theme's bar height rounded up plus the shadow strip, so 80.0 gives 86. The
    // width of 360 is only a preference, because the horizontal policy is Expanding.
    return QSize(360, qCeil(Theme::current().bottomAppBarTheme.height) + kShadowRoom);
}

QSize BottomAppBar::minimumSizeHint() const
{
    return QSize(120, sizeHint().height());
}

void BottomAppBar::layoutActions()
{
    // Buttons are centred vertically in the part below the shadow strip. x starts four pixels
    // inside Metrics::padding and grows by each button's width plus Metrics::gap.
    const int barTop = kShadowRoom;
    const int barHeight = height() - barTop;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int x = Metrics::padding - 4;
    for (BarIconButton *b : m_actions) {
        const QSize s = b->sizeHint();
        // In right-to-left the same offset is measured from the right edge: a width of 360, x of
        // 12 and a 48-wide button give left 300.
        const int left = rtl ? width() - x - s.width() : x;
        b->setGeometry(left, barTop + (barHeight - s.height()) / 2, s.width(), s.height());
        x += s.width() + Metrics::gap;
    }
}

void BottomAppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutActions();
}

void BottomAppBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutActions();
}

void BottomAppBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const BottomAppBarThemeData &t = theme.bottomAppBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, kShadowRoom, width(), height() - kShadowRoom);
    if (t.elevation > 0 && t.shadowColor.alpha() > 0) {
        painter.save();
        painter.setClipRect(QRectF(0, 0, width(), kShadowRoom + 1));
        Elevation::paintShadow(painter, bar, 0, t.elevation, t.shadowColor);
        painter.restore();
    }
    // Filled after the shadow, so the bar's own area always shows the surface colour.
    painter.fillRect(bar, Elevation::surfaceColor(theme, t.color, t.surfaceTintColor, t.elevation));
}
