/*
 * Builds a sheet surface: an outer vertical layout, with an optional handle at index 0 and a body
 * widget whose own layout takes the content, inset by kShadowRoom to leave room for the shadow.
 * Colour, elevation and radius come from the theme at paint time. applyTheme masks the body to the
 * top-rounded surface whenever the widget, the body or the theme changes. A handle drag sets the
 * m_offset animator that owners read through dragOffset; on release the sheet either asks to close
 * or animates the offset back to 0. Being hosted makes the handle interactive, enables Escape and
 * removes the bottom shadow room.
 */
#include "ui/widgets/surfaces/bottom_sheet.h"

#include "ui/style/elevation.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;
using Metrics = SurfaceMetrics::BottomSheet;

namespace {

// A rectangle with only its top corners rounded.
QPainterPath topRounded(const QRectF &r, qreal radius)
{
    // The radius is capped at half the width and at the full height: on a 100 by 30 rect, 28 stays
    // 28 and 60 becomes 30.
    const qreal rr = std::clamp(radius, qreal(0), std::min(r.width() / 2, r.height()));
    QPainterPath path;
    // The path runs up the left side, across the top through two quarter arcs and down the right
    // side; the bottom edge stays straight.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rr);
    // A zero radius gives square corners and adds no arcs.
    if (rr > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * rr, 2 * rr), 180, -90);
    path.lineTo(r.right() - rr, r.top());
    if (rr > 0)
        path.arcTo(QRectF(r.right() - 2 * rr, r.top(), 2 * rr, 2 * rr), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}
} // namespace

BottomSheet::BottomSheet(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_body(new QWidget(this))
    , m_contentLayout(new QVBoxLayout(m_body))
    , m_offset(0.0, [this] { emit dragOffsetChanged(); })
{
    AccessibleState::setRole(this, QAccessible::Pane);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_body, 1);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // Sets the shadow insets before any content is added.
    updateMargins();
    // Lets the mask follow the body when it moves or resizes.
    m_body->installEventFilter(this);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &BottomSheet::applyTheme);
}

void BottomSheet::setModal(bool modal)
{
    m_modal = modal;
    update();
}

void BottomSheet::setHandle(SheetDragHandle::Look look)
{
    // Replacing the handle deletes the old one (null on the first call) and puts the new one above
    // the body.
    delete m_handle;
    m_handle = new SheetDragHandle(look, this);
    m_handle->setInteractive(m_hosted);
    m_layout->insertWidget(0, m_handle);
    connect(m_handle, &SheetDragHandle::clicked, this, &BottomSheet::closeRequested);
    connect(m_handle, &SheetDragHandle::dragMoved, this, [this](qreal dy) {
        // The offset follows the drag distance directly, with no animation.
        m_offset.setValue(dy);
        emit dragOffsetChanged();
    });
    connect(m_handle, &SheetDragHandle::dragFinished, this, &BottomSheet::onDragFinished);
}

void BottomSheet::setHosted(bool hosted)
{
    m_hosted = hosted;
    if (m_handle)
        m_handle->setInteractive(hosted);
    updateMargins();
}

void BottomSheet::setSurfaceHeight(int height)
{
    m_surfaceHeight = height;
    updateGeometry();
}

QSize BottomSheet::sizeHint() const
{
    QSize size = QWidget::sizeHint();
    if (m_surfaceHeight > 0)
        size.setHeight(m_surfaceHeight + kShadowRoom + (m_hosted ? 0 : kShadowRoom));
    return size;
}

bool BottomSheet::hasHeightForWidth() const
{
    // A fixed surface height turns height-for-width off.
    return m_surfaceHeight <= 0 && QWidget::hasHeightForWidth();
}

int BottomSheet::heightForWidth(int width) const
{
    return m_surfaceHeight > 0 ? sizeHint().height() : QWidget::heightForWidth(width);
}

void BottomSheet::updateMargins()
{
    // A hosted sheet sits flush on the bottom edge, with no shadow room there.
    m_layout->setContentsMargins(kShadowRoom, kShadowRoom, kShadowRoom, m_hosted ? 0 : kShadowRoom);
    updateGeometry();
}

QRectF BottomSheet::surfaceRect() const
{
    return QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom,
                                   m_hosted ? 0 : -kShadowRoom);
}

void BottomSheet::onDragFinished(qreal dy)
{
    // Example: a 150-high surface closes when let go more than 37.5 below its place; otherwise it
    // snaps back over Metrics::snapBackMs.
    if (dy > surfaceRect().height() * kCloseDragShare) {
        emit closeRequested();
        return;
    }
    m_offset.animateTo(0, Metrics::snapBackMs);
}

void BottomSheet::applyTheme()
{
    // The clip follows the theme's radius and clip behaviour.
    const BottomSheetThemeData &t = Theme::current().bottomSheetTheme;
    if (t.clipBehavior == Clip::none) {
        m_body->clearMask();
    } else {
        // The mask is in the body's coordinates, so the surface rect is shifted by the body's
        // position.
        const QRectF surface = surfaceRect().translated(-QPointF(m_body->pos()));
        // The curved path becomes a polygon of whole pixels for the region.
        m_body->setMask(QRegion(topRounded(surface, t.radius).toFillPolygon().toPolygon()));
    }
    update();
}

void BottomSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Activating the layout gives the body its new geometry before the mask is computed from its
    // position.
    m_layout->activate();
    applyTheme();
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_body && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        applyTheme();
    return QWidget::eventFilter(watched, event);
}

void BottomSheet::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the sheet only when it is hosted; otherwise the key goes to the base.
    if (m_hosted && event->key() == Qt::Key_Escape) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    // Presses on the sheet stay on it (a modal host closes on presses that reach it).
    event->accept();
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const BottomSheetThemeData &t = theme.bottomSheetTheme;
    // Modal sheets take the theme's modal elevation and background.
    const qreal elevation = m_modal ? t.modalElevation : t.elevation;
    const QColor color = m_modal ? t.modalBackgroundColor : t.backgroundColor;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = surfaceRect();
    Elevation::paintShadow(painter, surface, t.radius, elevation, t.shadowColor);
    Shape::fill(painter, topRounded(surface, t.radius),
                Elevation::surfaceColor(theme, color, t.surfaceTintColor, elevation));
}
