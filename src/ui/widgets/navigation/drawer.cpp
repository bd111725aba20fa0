/*
 * Draws a drawer panel and drives its modal mode. In place the panel sits at the start edge at
 * full width. openOver reparents the drawer onto a host, covers the host, animates m_open toward 1
 * and pushes an Escape handler. Each m_open frame moves the content widget to panelRect and
 * repaints the scrim and panel. When the animation finishes, finishMove emits opened, or hides the
 * drawer and emits closed. While modal, an event filter follows host resizes, Tab stays inside the
 * content, and Escape or a press outside the panel closes it.
 */
#include "ui/widgets/navigation/drawer.h"

#include "ui/style/elevation.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/navigation/navigation_item_accessible.h"
#include "ui/widgets/navigation/navigation_metrics.h"
#include "ui/widgets/navigation/theme_follower.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace quillary;
using Metrics = NavigationMetrics::Drawer;

namespace {

// A rectangle with only its end corners rounded.
QPainterPath endRounded(const QRectF &r, qreal radius, bool rtl)
{
    // The radius is limited to half the shorter side: 16 on a 300 by 20 rect becomes 10.
    const qreal rad = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    QPainterPath path;
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    QPainterPath rounded;
    rounded.addRoundedRect(r, rad, rad);
    // Square the start corners by adding a rectangle over them.
    QPainterPath start;
    // The start corners are on the right in right-to-left.
    start.addRect(rtl ? QRectF(r.right() - rad, r.top(), rad, r.height())
                      : QRectF(r.left(), r.top(), rad, r.height()));
    return rounded.united(start);
}
} // namespace

Drawer::Drawer(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_layout(new QVBoxLayout(m_content))
{
    NavigationItemAccessible::setRole(this, QAccessible::Pane);
    CatalogueName::setName(this, QStringLiteral("a11y.navigation.drawer"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(0);
    // Each frame moves the content so it slides together with the painted panel.
    m_open.setOnFrame([this] {
        placeContent();
        update();
    });
    m_open.setOnFinished([this] { finishMove(); });
    ThemeFollower::attach(this, [this] { placeContent(); });
}

Drawer::~Drawer()
{
    // m_host is a QPointer, so a host that was already destroyed is skipped.
    if (m_host)
        m_host->removeEventFilter(this);
}

qreal Drawer::drawerWidth() const
{
    return Theme::current().drawerTheme.width;
}

QRectF Drawer::panelRect() const
{
    const qreal w = drawerWidth();
    qreal left = 0;
    // Only the modal drawer slides. Progress 0.25 with width 300 gives left -225, leaving 75
    // pixels visible.
    if (m_modal)
        left = -w * (1.0 - m_open.value());
    QRectF r(left, 0, w, height());
    // In right-to-left the rect is mirrored so the panel slides in from the right edge.
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(width() - r.right());
    return r;
}

QSize Drawer::sizeHint() const
{
    const QSize content = m_layout->sizeHint();
    // The width includes the shadow room; the height is at least 120.
    return QSize(qCeil(drawerWidth()) + kShadowRoom, std::max(content.height(), 120));
}

QSize Drawer::minimumSizeHint() const
{
    return QSize(qCeil(drawerWidth()) + kShadowRoom, m_layout->minimumSize().height());
}

void Drawer::placeContent()
{
    m_content->setGeometry(panelRect().toAlignedRect());
}

void Drawer::openOver(QWidget *host)
{
    if (!host)
        return;
    // The filter is installed once per host; moving to a new host removes it from the old one.
    if (m_host != host) {
        if (m_host)
            m_host->removeEventFilter(this);
        m_host = host;
        host->installEventFilter(this);
    }
    m_returnFocus = QApplication::focusWidget();
    m_modal = true;
    // setParent hides the widget in Qt, which is why show() follows.
    setParent(host);
    // The drawer is sized by setGeometry to cover the host, not by its size hints.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setGeometry(host->rect());
    raise();
    show();
    m_open.animateTo(1.0, kSlideMs);
    EscapeStack::push(this, m_returnFocus, [this] { closeDrawer(); });
    placeContent();
    // Focus the first focusable control inside.
    for (QWidget *w : m_content->findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // With no focusable child the drawer itself takes focus, so Escape still reaches
    // keyPressEvent.
    if (!m_content->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void Drawer::closeDrawer()
{
    // Ignored when in place or already closing. A target of 0 also makes isOpen false, which frees
    // the Tab chain.
    if (!m_modal || m_open.target() == 0.0)
        return;
    m_open.animateTo(0.0, kSlideMs);
    // Focus goes back as soon as closing starts, not when the slide ends.
    if (m_returnFocus)
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

void Drawer::finishMove()
{
    if (!m_modal)
        return;
    // Only the two end values act. m_modal stays true after closing, so the next openOver slides
    // in again.
    if (m_open.value() >= 1.0) {
        emit opened();
    } else if (m_open.value() <= 0.0) {
        hide();
        emit closed();
    }
}

void Drawer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void Drawer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeContent();
}

bool Drawer::eventFilter(QObject *watched, QEvent *event)
{
    // Follows the host's size so the scrim keeps covering it.
    if (watched == m_host && m_modal && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    return QWidget::eventFilter(watched, event);
}

void Drawer::keyPressEvent(QKeyEvent *event)
{
    if (m_modal && event->key() == Qt::Key_Escape) {
        closeDrawer();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Drawer::mousePressEvent(QMouseEvent *event)
{
    // A press on the scrim outside the panel closes the drawer and is consumed.
    if (m_modal && !panelRect().contains(event->position())) {
        closeDrawer();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool Drawer::focusNextPrevChild(bool next)
{
    // Not modal or closing: normal focus chain.
    if (!m_modal || !isOpen())
        return QWidget::focusNextPrevChild(next);
    // The open drawer keeps the focus: Tab cycles through its own controls.
    QList<QWidget *> chain;
    for (QWidget *w : m_content->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled())
            chain.append(w);
    // Returning true with no candidates keeps focus from leaving the drawer.
    if (chain.isEmpty())
        return true;
    const int here = chain.indexOf(QApplication::focusWidget());
    const int n = int(chain.size());
    // Wraps around: with 3 controls, next from index 2 goes to 0 and back from 0 goes to 2. Focus
    // outside the chain goes to the first control.
    const int target = here < 0 ? 0 : (here + (next ? 1 : n - 1)) % n;
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Drawer::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const DrawerThemeData &t = theme.drawerTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_modal) {
        const QColor scrim = PaintUtil::scheme(theme, SchemeColor::scrim);
        // The scrim alpha scales with progress: half open gives half of Metrics::scrimOpacity.
        painter.fillRect(rect(),
                         PaintUtil::withAlpha(scrim, Metrics::scrimOpacity * m_open.value()));
    }
    const QRectF panel = panelRect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (t.elevation > 0 && t.shadowColor.alpha() > 0)
        Elevation::paintShadow(painter, panel, t.radius, t.elevation, t.shadowColor);
    const QColor background
        = Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation);
    // Only the end corners are rounded, so the start side stays square against the edge.
    painter.fillPath(endRounded(panel, t.radius, rtl), background);
}
