/*
 * A checkable button that shows its page number; the Pager checks the one for the current page.
 * The paint chooses one of three backgrounds: the primary colour with white text when checked,
 * onSurface at 8% alpha while hovered, and nothing otherwise. A focus ring is drawn over that when
 * the button has focus. Hover is tracked by hand in the enter and leave events because paintEvent
 * reads m_hovered.
 */
#include "ui/widgets/pager/page_number_button.h"

#include "ui/style/focus_ring.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>

using quillary::SchemeColor;

namespace {
constexpr int kPadH = 12;
constexpr int kPadV = 8;
constexpr qreal kRadius = 8;
} // namespace

PageNumberButton::PageNumberButton(int page, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(QString::number(page));
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QFont PageNumberButton::numberFont() const
{
    QFont font = PaintUtil::font(quillary::TextStyleRole::bodyMedium);
    // Only the current page's number is bold.
    font.setBold(isChecked());
    return font;
}

// Measured in bold whatever the state. Checking a number turns it bold, and this keeps that from
// widening the button and shifting the whole row.
QSize PageNumberButton::sizeHint() const
{
    QFont bold = numberFont();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return {metrics.horizontalAdvance(text()) + 2 * kPadH, metrics.height() + 2 * kPadV};
}

void PageNumberButton::paintEvent(QPaintEvent *)
{
    const auto &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    QColor ink = PaintUtil::scheme(theme, SchemeColor::onSurface);
    // The checked case wins over hover, so the current page keeps its fill while under the mouse.
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(PaintUtil::scheme(theme, SchemeColor::primary));
        painter.drawRoundedRect(box, kRadius, kRadius);
        ink = Qt::white;
    } else if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(PaintUtil::withAlpha(ink, 0.08));
        painter.drawRoundedRect(box, kRadius, kRadius);
    }
    // The ring is inset 2 on every side, inside the button's own rectangle.
    if (hasFocus())
        FocusRing::paint(painter, box.adjusted(2, 2, -2, -2), kRadius, box,
                         PaintUtil::scheme(theme, SchemeColor::secondary));
    painter.setFont(numberFont());
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text());
}

void PageNumberButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    // Needed because the hover background depends on m_hovered, and nothing else would repaint the
    // button.
    update();
    QAbstractButton::enterEvent(event);
}

void PageNumberButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
