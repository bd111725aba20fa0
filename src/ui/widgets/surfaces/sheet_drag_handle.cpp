/*
 * Implements SheetDragHandle as a QAbstractButton that can either click or drag. A press records
 * the pointer's global y. Moving past kDragThreshold turns the press into a drag that emits
 * dragMoved with the downward distance, and its release emits dragFinished instead of going
 * through the button's click handling. paintEvent draws the pill for the chosen look and, when the
 * handle is interactive, a state layer and a focus ring around it.
 */
#include "ui/widgets/surfaces/sheet_drag_handle.h"

#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/sheet_drag_handle_accessible.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

using namespace quillary;
using Metrics = SurfaceMetrics::SheetDragHandle;

SheetDragHandle::SheetDragHandle(Look look, QWidget *parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    SheetDragHandleAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    // The handle stretches across the sheet's width at the fixed height given by sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::OpenHandCursor);
    CatalogueName::setName(this, QStringLiteral("a11y.surfaces.closeSheet"));
    CatalogueName::setDescription(this, QStringLiteral("a11y.surfaces.dragToClose"));
    InkController::attach(this);
}

void SheetDragHandle::setInteractive(bool interactive)
{
    m_interactive = interactive;
    setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    // A non-interactive handle lets mouse events through to what lies beneath it and drops out of
    // the focus chain.
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    setCursor(interactive ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

QSize SheetDragHandle::sizeHint() const
{
    // Close look: 100x32; drag look: 48x48.
    return QSize(m_look == Look::close ? 100 : 48, m_look == Look::close ? 32 : 48);
}

QRectF SheetDragHandle::pillRect() const
{
    const QSizeF pill = m_look == Look::close ? QSizeF(100, 8) : QSizeF(32, 4);
    const QPointF c = QRectF(rect()).center();
    // The drag handle sits 22 from the top of its 48-high area, as Material 3 places it.
    const qreal top = m_look == Look::close ? c.y() - pill.height() / 2 : 22;
    return QRectF(c.x() - pill.width() / 2, top, pill.width(), pill.height());
}

void SheetDragHandle::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = pillRect();
    const qreal radius = pill.height() / 2;
    if (m_look == Look::close) {
        const QColor surface
            = PaintUtil::withAlpha(theme.colorScheme.primary(), Metrics::closePillAlpha);
        // The close pill gets an elevation-1 shadow in the card shadow colour under a primary fill
        // at closePillAlpha.
        Elevation::paintShadow(painter, pill, radius, 1, theme.cardTheme.shadowColor);
        Shape::fill(painter, Shape::stadium(pill), surface);
    } else {
        Shape::fill(painter, Shape::stadium(pill), theme.bottomSheetTheme.dragHandleColor);
    }
    // A handle drawn in place shows no hover, press or focus feedback.
    if (!m_interactive)
        return;
    // The state layer covers a comfortable target around the pill.
    QStyleOption option;
    option.initFrom(this);
    // The target grows the pill by 12 on each side and 8 above and below, clipped to the widget;
    // the 32x4 drag pill gives a 56x20 target.
    const QRectF target = pill.adjusted(-12, -8, 12, 8).intersected(QRectF(rect()));
    const QPainterPath shape = Shape::stadium(target);
    StateLayer::paint(painter, shape, theme.colorScheme.onSurface(),
                      InkController::levelsFor(this, &option));
    // The focus ring shares the target's stadium shape, its radius being half the target's height.
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, target, target.height() / 2, QRectF(rect()),
                         theme.colorScheme.secondary());
}

void SheetDragHandle::mousePressEvent(QMouseEvent *event)
{
    // Every press starts as a possible click until the pointer moves far enough.
    m_dragging = false;
    // Global coordinates keep the distance right while the sheet, and this handle with it, moves
    // to follow the drag.
    m_pressY = event->globalPosition().y();
    QAbstractButton::mousePressEvent(event);
}

void SheetDragHandle::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without the left button held go to the base class.
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractButton::mouseMoveEvent(event);
    const qreal dy = event->globalPosition().y() - m_pressY;
    // The threshold uses the absolute distance, so an upward move also starts a drag, though it
    // reports 0.
    if (!m_dragging && std::abs(dy) >= kDragThreshold) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_dragging)
        emit dragMoved(std::max<qreal>(0, dy));
}

void SheetDragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that never became a drag ends as a normal button release, which can click.
    if (!m_dragging)
        return QAbstractButton::mouseReleaseEvent(event);
    m_dragging = false;
    // The base release is skipped, so a drag emits no clicked(); setDown(false) only clears the
    // pressed look.
    setDown(false);
    setCursor(Qt::OpenHandCursor);
    // The final distance is taken from the release position and clamped as in dragMoved.
    emit dragFinished(std::max<qreal>(0, event->globalPosition().y() - m_pressY));
}
