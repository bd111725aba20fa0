/*
 * Paints a 32×32 button as a tile rounded by 8 in the scheme's primary colour, shaded by its
 * state. It carries the swap icon and, when focused, an outline.
 */
#include "ui/screens/crypto_dashboard/swap_button.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QPainter>

SwapButton::SwapButton(QWidget *parent)
    : QAbstractButton(parent)
{
    CatalogueName::setName(this, QStringLiteral("a11y.crypto.swap"));
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets the tile be reached by Tab as well as by clicking, and the outline in
    // paintEvent shows that focus.
    setFocusPolicy(Qt::StrongFocus);
}

QSize SwapButton::sizeHint() const
{
    return {32, 32};
}

void SwapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary);
    // Pressing wins over hovering. darker(115) divides the brightness by 1.15, and lighter(108)
    // multiplies it by 1.08.
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse())
        fill = fill.lighter(108);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    // White on the light theme's primary; on the dark theme's light primary the matching dark
    // colour, so the icon stays readable.
    MaterialIcon::paint(painter, QRectF(rect()).adjusted(6, 6, -6, -6),
                        QStringLiteral("swap_horiz"),
                        PaintUtil::scheme(Theme::current(), quillary::SchemeColor::onPrimary));
    if (hasFocus()) {
        painter.setPen(
            QPen(PaintUtil::scheme(Theme::current(), quillary::SchemeColor::onSurface), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The inset of 1 keeps the 1.5-pixel pen inside the widget rather than cut off at its
        // edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}
