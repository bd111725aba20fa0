/*
 * Lays out and paints the top app bar. layoutChildren places the leading button at the start edge,
 * packs the actions from the end edge and puts the bottom widget at the foot of the bar, all
 * mirrored for right-to-left. It reruns on resize, direction change, theme change and the bottom
 * widget's layout requests. The scrolled-under flag animates a value from 0 to 1, which paintEvent
 * uses to blend the theme's resting and scrolled-under elevations for both the shadow and the
 * surface tint. The small size draws its title between the buttons; medium and large draw a larger
 * title on a row under the toolbar.
 */
#include "ui/widgets/navigation/app_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_item_accessible.h"
#include "ui/widgets/navigation/navigation_metrics.h"
#include "ui/widgets/navigation/theme_follower.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

using namespace quillary;
using Metrics = NavigationMetrics::AppBar;

AppBar::AppBar(const QString &title, Size size, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(title);
    NavigationItemAccessible::setRole(this, QAccessible::ToolBar);
    // Every animation frame repaints, because the elevation is read from the animated value at
    // paint time.
    m_scroll.setOnFrame([this] { update(); });
    // toolbarHeight comes from the theme, so children are re-placed when it changes.
    ThemeFollower::attach(this, [this] { layoutChildren(); });
}

void AppBar::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    update();
}

BarIconButton *AppBar::setLeading(const QString &iconName, const QString &name)
{
    // A previous leading button is deleted. The new one is shown explicitly because the bar may
    // already be visible.
    delete m_leading;
    m_leading = new BarIconButton(
        iconName, name, [](const ThemeData &t) { return t.appBarTheme.iconColor; }, this);
    m_leading->show();
    layoutChildren();
    return m_leading;
}

BarIconButton *AppBar::addAction(const QString &iconName, const QString &name)
{
    auto *button = new BarIconButton(
        iconName, name, [](const ThemeData &t) { return t.appBarTheme.actionsIconColor; }, this);
    button->show();
    m_actions.append(button);
    layoutChildren();
    return button;
}

void AppBar::setBottom(QWidget *bottom)
{
    // The bar owns the bottom widget, so any previous one is deleted. m_bottom is a QPointer, so a
    // widget already deleted elsewhere reads as null here.
    delete m_bottom;
    m_bottom = bottom;
    if (bottom) {
        bottom->setParent(this);
        bottom->show();
    }
    // barHeight includes the bottom widget, so the parent layout must ask for sizeHint again.
    updateGeometry();
    layoutChildren();
}

void AppBar::setScrolledUnder(bool scrolledUnder)
{
    // An unchanged state returns early, so a running animation is not restarted.
    if (scrolledUnder == m_scrolledUnder)
        return;
    m_scrolledUnder = scrolledUnder;
    m_scroll.animateTo(scrolledUnder ? 1.0 : 0.0, Metrics::scrollFadeMs, QEasingCurve::Linear);
}

void AppBar::followScrollArea(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    // Scrolled under whenever the scroll bar is past its minimum. The current position is applied
    // at once, so a list that is already scrolled starts raised.
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { setScrolledUnder(value > bar->minimum()); });
    setScrolledUnder(bar->value() > bar->minimum());
}

qreal AppBar::currentElevation() const
{
    const AppBarThemeData &t = Theme::current().appBarTheme;
    // A linear blend: resting elevation 0, scrolled-under 3 and an animated value of 0.5 give 1.5.
    return t.elevation + (t.scrolledUnderElevation - t.elevation) * m_scroll.value();
}

qreal AppBar::toolbarHeight() const
{
    return Theme::current().appBarTheme.toolbarHeight;
}

qreal AppBar::barHeight() const
{
    // Medium and large use fixed metric heights; small follows the theme's toolbar height.
    const qreal toolbar = m_size == Size::medium ? Metrics::mediumHeight
        : m_size == Size::large                  ? Metrics::largeHeight
                                                 : toolbarHeight();
    return toolbar + (m_bottom ? m_bottom->sizeHint().height() : 0);
}

QSize AppBar::sizeHint() const
{
    // kShadowRoom extra pixels under the bar leave space for the shadow to paint.
    return QSize(360, qCeil(barHeight()) + kShadowRoom);
}

QSize AppBar::minimumSizeHint() const
{
    return QSize(120, sizeHint().height());
}

void AppBar::layoutChildren()
{
    const qreal toolbar = toolbarHeight();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto place = [&](QWidget *w, qreal ltrLeft) {
        const QSize s = w->sizeHint();
        // Buttons are centred in the toolbar row only. In right-to-left the position is mirrored:
        // with width 400, ltrLeft 4 and a 48-wide button, the button lands at 348.
        const qreal left = rtl ? width() - ltrLeft - s.width() : ltrLeft;
        w->setGeometry(QRectF(left, (toolbar - s.height()) / 2, s.width(), s.height()).toRect());
    };
    if (m_leading)
        place(m_leading, Metrics::edge);
    qreal right = width() - Metrics::edge;
    // Actions are placed from last to first, so the last one added sits nearest the end edge, and
    // there is no gap between them.
    for (int i = int(m_actions.size()) - 1; i >= 0; --i) {
        right -= m_actions.at(i)->sizeHint().width();
        place(m_actions.at(i), right);
    }
    if (m_bottom) {
        const int h = m_bottom->sizeHint().height();
        // The bottom widget sits flush with the foot of the bar, above the shadow room.
        m_bottom->setGeometry(0, qRound(barHeight()) - h, width(), h);
    }
}

void AppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void AppBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutChildren();
}

bool AppBar::event(QEvent *event)
{
    // The bottom widget's height may follow the theme.
    if (event->type() == QEvent::LayoutRequest && m_bottom) {
        // updateGeometry passes the new bar height up to the parent layout before the children are
        // re-placed.
        updateGeometry();
        layoutChildren();
    }
    return QWidget::event(event);
}

void AppBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const AppBarThemeData &t = theme.appBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, 0, width(), barHeight());
    const qreal elevation = currentElevation();
    // The shadow is skipped at zero elevation or with a fully transparent shadow colour. The clip
    // keeps it to a strip from the bar's bottom edge down through the shadow room.
    if (elevation > 0 && t.shadowColor.alpha() > 0) {
        painter.save();
        painter.setClipRect(QRectF(0, bar.bottom() - 1, width(), kShadowRoom + 1));
        Elevation::paintShadow(painter, bar, 0, elevation, t.shadowColor);
        painter.restore();
    }
    // The surface colour depends on the elevation, so the tint changes while content scrolls under
    // the bar.
    painter.fillRect(
        bar, Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, elevation));

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal toolbar = toolbarHeight();
    // The title starts after the leading button (edge, 48-pixel button, edge) or at the title
    // inset. end reserves the inset plus the combined width of the actions.
    const qreal start = m_leading ? Metrics::edge + 48 + Metrics::edge : Metrics::titleInset;
    qreal end = Metrics::titleInset;
    for (BarIconButton *b : m_actions)
        end += b->sizeHint().width();
    painter.setPen(t.foregroundColor.toQColor());
    if (m_size == Size::small) {
        painter.setFont(PaintUtil::font(theme, TextStyleRole::titleLarge));
        QRectF title(start, 0, width() - start - end, toolbar);
        int align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        if (t.centerTitle) {
            // A centred title keeps the larger of the two reservations on both sides, so it is
            // centred in the bar and not in the gap between the buttons.
            const qreal side = std::max(start, end);
            title = QRectF(side, 0, width() - 2 * side, toolbar);
            align = Qt::AlignCenter;
        } else if (rtl) {
            // For right-to-left the rect is mirrored so that the start reservation falls on the
            // right: its new left is the width minus its old right.
            title.moveLeft(width() - title.right());
        }
        PaintUtil::drawText(painter, title, align, m_title);
        return;
    }
    // Medium and large: the title on its own row at the bottom of the bar.
    const TextStyleRole role
        = m_size == Size::medium ? TextStyleRole::headlineSmall : TextStyleRole::headlineMedium;
    painter.setFont(PaintUtil::font(theme, role));
    const qreal bottomInset = m_size == Size::medium ? 20 : 28;
    const qreal toolbarBottom
        = m_size == Size::medium ? Metrics::mediumHeight : Metrics::largeHeight;
    // The title row runs from the bottom of the toolbar down to bottomInset above the bar's full
    // height, with the title inset on both sides, and the text sits on its bottom edge.
    const QRectF title(Metrics::titleInset, toolbar, width() - 2 * Metrics::titleInset,
                       toolbarBottom - toolbar - bottomInset);
    PaintUtil::drawText(painter, title, Qt::AlignBottom | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                        m_title);
}
