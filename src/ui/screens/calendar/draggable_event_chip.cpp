/*
 * Draws an event chip and turns a long left press on it into a drag. A press records the grab
 * point and starts a single-shot timer; a release before it fires stops it, otherwise startDrag
 * builds the drag from createMimeData and dragPixmap and hands it to DragLauncher::exec. The chip
 * and its floating copy share colour, corner radius and label font, but the copy has no dot, its
 * own padding and a transparent margin of kShadow around it for the shadow.
 */
#include "ui/screens/calendar/draggable_event_chip.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/drag/drag_launcher.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QDrag>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Chip measures in pixels: padding on every side, dot size, gap between dot and label; kFloatPadH
// and kFloatPadV pad the floating copy's label.
constexpr int kPadding = 12;
constexpr int kDot = 12;
constexpr int kGap = 10;
constexpr qreal kRadius = 8;
constexpr int kFloatPadH = 15;
constexpr int kFloatPadV = 10;
constexpr int kShadow = 6; // room for the floating copy's elevation 4

QFont labelFont()
{
    return PaintUtil::font(quillary::TextStyleRole::bodyMedium);
}
} // namespace

DraggableEventChip::DraggableEventChip(const QColor &color, const Event &event,
                                       const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_event(event)
    , m_label(label)
{
    // A drop of the chip changes nothing anywhere, so there is nothing for a keyboard or a
    // reader to do with it besides reading it: a labelled text, not a control.
    AccessibleState::setRole(this, QAccessible::StaticText);
    setAccessibleName(label);
    setCursor(Qt::OpenHandCursor);
    // Single shot: one press starts at most one drag.
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(kLongPressMs);
    connect(&m_longPress, &QTimer::timeout, this, &DraggableEventChip::startDrag);
}

QSize DraggableEventChip::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    return {kPadding * 2 + kDot + kGap + metrics.horizontalAdvance(m_label),
            kPadding * 2 + std::max(kDot, metrics.height())};
}

void DraggableEventChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    // In right-to-left the dot moves to the right edge, kPadding in, and the text box ends kGap
    // before the dot, with both widths unchanged.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF dot(kPadding, (height() - kDot) / 2.0, kDot, kDot);
    QRectF text(kPadding + kDot + kGap, 0, width() - 2 * kPadding - kDot - kGap, height());
    if (rtl) {
        dot.moveRight(width() - kPadding);
        text.moveRight(width() - kPadding - kDot - kGap);
    }
    MaterialIcon::paint(painter, dot, QStringLiteral("circle"), Qt::white);
    painter.setPen(Qt::white);
    painter.setFont(labelFont());
    PaintUtil::drawText(painter, text,
                        int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), m_label);
}

QMimeData *DraggableEventChip::createMimeData() const
{
    // The event as compact JSON: times in ISO form, the colour as #AARRGGBB; the caller owns the
    // returned object, as QDrag does once it is set.
    const QJsonObject object {{"subject", m_event.subject},
                              {"start", m_event.start.toString(Qt::ISODate)},
                              {"end", m_event.end.toString(Qt::ISODate)},
                              {"color", m_event.color.name(QColor::HexArgb)},
                              {"isAllDay", m_event.isAllDay}};
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(kCalendarEventMimeType),
                  QJsonDocument(object).toJson(QJsonDocument::Compact));
    return mime;
}

QPixmap DraggableEventChip::dragPixmap() const
{
    const QFontMetrics metrics(labelFont());
    const QSize box(metrics.horizontalAdvance(m_label) + 2 * kFloatPadH,
                    metrics.height() + 2 * kFloatPadV);
    // The pixmap's physical size is the logical size times the device pixel ratio; setting the
    // ratio lets the painting below use logical units. Example: a copy of 110 by 37 with its
    // margins at ratio 2 makes a 244 by 98 pixmap.
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap((box + QSize(2 * kShadow, 2 * kShadow)) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The copy starts kShadow in from each edge, so the elevation-4 shadow fits inside the
    // transparent margin.
    const QRectF surface(kShadow, kShadow, box.width(), box.height());
    Elevation::paintShadow(painter, surface, kRadius, 4, Theme::current().shadowColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(surface, kRadius, kRadius);
    painter.setPen(Qt::white);
    painter.setFont(labelFont());
    PaintUtil::drawText(painter, surface, Qt::AlignCenter, m_label);
    return pixmap;
}

void DraggableEventChip::mousePressEvent(QMouseEvent *event)
{
    // Other buttons start no timer and no drag.
    if (event->button() != Qt::LeftButton)
        return;
    // Kept in the chip's own coordinates for the drag's hot spot.
    m_grab = event->position().toPoint();
    m_longPress.start();
}

void DraggableEventChip::mouseReleaseEvent(QMouseEvent *)
{
    // A release before kLongPressMs stops the timer, so a click or a short press never drags.
    m_longPress.stop();
}

void DraggableEventChip::startDrag()
{
    auto *drag = new QDrag(this);
    drag->setMimeData(createMimeData());
    const QPixmap pixmap = dragPixmap();
    drag->setPixmap(pixmap);
    // Anchored where the chip was grabbed (inside the floating copy).
    const QSizeF logical = pixmap.deviceIndependentSize();
    // Example: a grab at (20, 10) gives (26, 16). The chip is wider than the copy by its dot and
    // gap, so a grab near its end is clamped: with a label 100 wide the chip is 146 wide and the
    // copy 142, and a grab at x 140 gives 146, clamped to 141.
    drag->setHotSpot(QPoint(std::clamp(m_grab.x() + kShadow, 0, int(logical.width()) - 1),
                            std::clamp(m_grab.y() + kShadow, 0, int(logical.height()) - 1)));
    DragLauncher::exec(drag, Qt::CopyAction | Qt::MoveAction);
}
