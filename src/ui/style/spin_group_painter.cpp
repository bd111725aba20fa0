/*
 * Paints spin boxes and group boxes from the current theme's colour scheme. spinSubControlRect
 * lays out the spin box in left-to-right terms and mirrors the result for right-to-left.
 * paintSpinBox uses that layout to centre each arrow icon in its half of the arrow column.
 * paintGroupBox leaves all placement to the passed style's subControlRect and only draws the
 * outline, title and check box on top.
 */
#include "ui/style/spin_group_painter.h"

#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace quillary;

namespace SpinGroupPainter {

QRect spinSubControlRect(const QStyleOptionSpinBox &option, int subControl)
{
    const QRect r = option.rect;
    const bool arrows = option.buttonSymbols != QAbstractSpinBox::NoButtons;
    const int column = arrows ? kSpinArrows : 0;
    QRect ltr;
    switch (subControl) {
    case QStyle::SC_SpinBoxFrame:
        return r;
    case QStyle::SC_SpinBoxEditField:
        // The edit field is inset 12 on the leading side and 2 at top and bottom. It ends where
        // the 32-wide arrow column starts, or 12 before the end without arrows: a 100x30 rect at
        // 0,0 with arrows gives 12,2 56x26.
        ltr = QRect(r.left() + kFieldPadding, r.top() + 2,
                    r.width() - kFieldPadding - column - (arrows ? 0 : kFieldPadding),
                    r.height() - 4);
        break;
    case QStyle::SC_SpinBoxUp:
        // Up takes the top half of the arrow column and down takes the rest, so an odd height
        // gives down the extra pixel (height 31: up 15, down 16); both are empty rects when there
        // are no buttons.
        ltr = arrows ? QRect(r.right() - column + 1, r.top(), column, r.height() / 2) : QRect();
        break;
    case QStyle::SC_SpinBoxDown:
        ltr = arrows ? QRect(r.right() - column + 1, r.top() + r.height() / 2, column,
                             r.height() - r.height() / 2)
                     : QRect();
        break;
    default:
        return {};
    }
    // Every rect is built for left-to-right and flipped here, which puts the arrow column at the
    // left in right-to-left layouts.
    return QStyle::visualRect(option.direction, r, ltr);
}

void paintSpinBox(const QStyleOptionSpinBox &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const ThemeColorScheme &cs = theme.colorScheme;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool focused = enabled && (option.state & QStyle::State_HasFocus);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(option.rect);
    // The outline is drawn only when a frame is requested, always with radius 4. It is a faint 12%
    // onSurface line when disabled, 2 px primary when focused, and otherwise 1 px outline.
    if (option.frame) {
        const QColor outline = !enabled ? PaintUtil::withAlpha(cs.onSurface(), 0.12)
            : focused                   ? QColor(cs.primary())
                                        : QColor(cs.outline());
        Shape::stroke(painter, r, 4, focused ? 2 : 1, outline);
    }
    if (option.buttonSymbols != QAbstractSpinBox::NoButtons) {
        const QColor icon = cs.onSurfaceVariant();
        const auto arrow = [&](int sub, QAbstractSpinBox::StepEnabledFlag flag, const char *name) {
            // An arrow is dimmed to 38% alpha when the widget is disabled or the spin box reports
            // that step direction as not allowed.
            const bool on = enabled && (option.stepEnabled & flag);
            const QRectF box(spinSubControlRect(option, sub));
            // The icon side is the half's height plus 6, capped at 24: a 15-high half gives 21.
            const qreal side = std::min<qreal>(24, box.height() + 6);
            MaterialIcon::paint(
                painter,
                QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side),
                QString::fromLatin1(name), on ? icon : PaintUtil::withAlpha(icon, 0.38));
        };
        arrow(QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, "arrow_drop_up");
        arrow(QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, "arrow_drop_down");
    }
    painter.restore();
    Q_UNUSED(widget)
}

void paintGroupBox(const QStyleOptionGroupBox &option, QPainter &painter, const QWidget *widget,
                   const QStyle &style)
{
    const ThemeData &theme = Theme::current();
    const ThemeColorScheme &cs = theme.colorScheme;
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        const QRect frame
            = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, widget);
        // A flat group box gets only a 1 px line along the frame's top instead of the rounded
        // outline of radius 12.
        if (!(option.features & QStyleOptionFrame::Flat))
            Shape::stroke(painter, QRectF(frame), 12, 1, cs.outlineVariant());
        else
            painter.fillRect(QRectF(frame.left(), frame.top(), frame.width(), 1),
                             QColor(cs.outlineVariant()));
    }
    if ((option.subControls & QStyle::SC_GroupBoxLabel) && !option.text.isEmpty()) {
        // The background fill reaches 4 px past each side of the label, so the outline stops short
        // of the title text.
        const QRect label
            = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, widget);
        // The title sits on the panel's background, over the outline.
        painter.fillRect(label.adjusted(-4, 0, 4, 0), option.palette.window());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::titleSmall));
        painter.setPen(enabled ? QColor(cs.onSurfaceVariant())
                               : PaintUtil::withAlpha(cs.onSurface(), 0.38));
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextShowMnemonic,
                         option.text);
    }
    if (option.subControls & QStyle::SC_GroupBoxCheckBox) {
        QStyleOptionButton box;
        // Copies the shared option fields, including state, palette and direction, into a button
        // option so the style draws a normal check box indicator at the placed rect.
        box.QStyleOption::operator=(option);
        box.rect = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox,
                                        widget);
        style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, widget);
    }
    painter.restore();
}

} // namespace SpinGroupPainter
