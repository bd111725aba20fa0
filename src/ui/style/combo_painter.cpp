/*
 * Sizes and paints combo boxes in one of two looks, chosen per widget by Material::comboKind: a
 * form field drawn with InputPainter's text-field container, or a dropdown button with a rounded
 * state layer, an optional underline and a focus ring. size(), editFieldRect() and arrowRect()
 * share one horizontal layout: a start inset, the text, kDropdownGap, the kArrow-wide arrow and an
 * end inset. That way the size hint, the text area and the arrow agree. paintFrame() draws the
 * container and the arrow, and paintLabel() draws the current icon and elided text into
 * editFieldRect(). An open popup counts as focus and turns the arrow upward.
 */
#include "ui/style/combo_painter.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/input_painter.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStyleOptionComboBox>

using namespace quillary;
using Material::ComboKind;
using PaintUtil::withAlpha;

namespace {

constexpr int kDropdownGap = 8;

bool isFormField(const QWidget *widget)
{
    return Material::comboKind(widget) == ComboKind::formField;
}

// Only a QComboBox whose view exists and is visible counts as open; any other widget gives false.
bool popupOpen(const QWidget *widget)
{
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    return combo && combo->view() && combo->view()->isVisible();
}

InputPainter::FieldState fieldState(const QStyleOptionComboBox &option, const QWidget *widget)
{
    InputPainter::FieldState s;
    s.enabled = option.state & QStyle::State_Enabled;
    // An open popup keeps the field in its focused look while the user picks an item, even though
    // keyboard focus is in the popup.
    s.focused = (option.state & QStyle::State_HasFocus) || popupOpen(widget);
    s.hovered = option.state & QStyle::State_MouseOver;
    s.error = Material::comboError(widget);
    return s;
}

} // namespace

namespace ComboPainter {

QSize size(const QStyleOptionComboBox &option, const QSize &contents, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const QFontMetricsF fm(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    // The widest item wins over the contents width the style passes in; for example, an item 40
    // wide with an icon needs 40 + 36 = 76.
    qreal text = contents.width();
    if (combo) {
        // An item's picture is drawn 24 wide with 12 after it (see paintLabel()).
        for (int i = 0; i < combo->count(); ++i)
            text = std::max(text,
                            fm.horizontalAdvance(combo->itemText(i))
                                + (combo->itemIcon(i).isNull() ? 0 : 24 + 12));
    }
    if (isFormField(widget)) {
        const QMarginsF m = InputPainter::textMargins(theme, false);
        // The extra pixel after qCeil() keeps rounding from eliding the widest item.
        return QSize(qCeil(m.left() + text + kDropdownGap + kArrow + m.right()) + 1,
                     qCeil(InputPainter::fieldHeight(theme)));
    }
    // The height is 48 moved by the density offset and then raised to 48 when tap targets are
    // padded; for example, an offset of -8 gives 40, and padding makes it 48.
    const qreal h = ComponentSize::tapTarget(theme, ComponentSize::withDensity(theme, 48));
    // Matches editFieldRect(): 8 before the text, the gap, the arrow and 4 after it.
    return QSize(qCeil(8 + text + kDropdownGap + kArrow + 4) + 1, qCeil(h));
    Q_UNUSED(option)
}

QRect arrowRect(const QStyleOptionComboBox &option, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    // The end inset is the field's right text margin for form fields and 4 for dropdown buttons.
    const int end
        = isFormField(widget) ? qRound(InputPainter::textMargins(theme, false).right()) : 4;
    // The arrow's right edge sits `end` pixels in from the rect's right edge. With a rect from x 0
    // to 199 and an end of 4, the arrow spans 172 to 195, leaving 196 to 199 free; it is centred
    // vertically and mirrored for right-to-left layouts.
    const QRect r(option.rect.right() - end - kArrow + 1, option.rect.center().y() - kArrow / 2,
                  kArrow, kArrow);
    return QStyle::visualRect(option.direction, option.rect, r);
}

QRect editFieldRect(const QStyleOptionComboBox &option, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    int start = 8;
    // This reserves the end inset, the arrow and the gap after the text, the same amounts
    // arrowRect() and size() use.
    int end = 4 + kArrow + kDropdownGap;
    if (isFormField(widget)) {
        const QMarginsF m = InputPainter::textMargins(theme, false);
        start = qRound(m.left());
        end = qRound(m.right()) + kArrow + kDropdownGap;
    }
    const QRect r = option.rect.adjusted(start, 0, -end, 0);
    return QStyle::visualRect(option.direction, option.rect, r);
}

void paintFrame(const QStyleOptionComboBox &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const InputPainter::FieldState state = fieldState(option, widget);
    // Saving and restoring keeps antialiasing and pens from leaking into later drawing with this
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (isFormField(widget)) {
        InputPainter::paintContainer(painter, QRectF(option.rect), state);
    } else {
        const QRectF r(option.rect);
        const QPainterPath shape = Shape::roundedRect(r, 4);
        // The hover and press layer is drawn only when enabled, with levels taken from the
        // widget's ink state.
        if (state.enabled)
            StateLayer::paint(painter, shape, theme.colorScheme.onSurface(),
                              InkController::levelsFor(widget, &option));
        // A combo without a frame is a dropdown button without its underline.
        const QColor line = state.focused && state.enabled ? theme.colorScheme.primary().toQColor()
                                                           : theme.dividerColor.toQColor();
        if (option.frame)
            painter.fillRect(QRectF(r.left(), r.bottom() - (state.focused ? 1.5 : 0.5), r.width(),
                                    state.focused ? 2 : 1),
                             line);
        if (FocusRing::isVisible(&option, widget))
            FocusRing::paint(painter, r.adjusted(2, 2, -2, -2), 4, r,
                             theme.colorScheme.secondary());
    }
    const QColor arrow = state.enabled ? theme.colorScheme.onSurfaceVariant().toQColor()
                                       : theme.disabledColor.toQColor();
    // The arrow flips upward while the popup is shown.
    MaterialIcon::paint(painter, arrowRect(option, widget),
                        popupOpen(widget) ? QStringLiteral("arrow_drop_up")
                                          : QStringLiteral("arrow_drop_down"),
                        arrow);
    painter.restore();
}

void paintLabel(const QStyleOptionComboBox &option, QPainter &painter, const QWidget *widget)
{
    // An editable combo shows its text in its own line edit, so only non-editable combos get a
    // label here.
    if (option.editable)
        return;
    const ThemeData &theme = Theme::current();
    const bool enabled = option.state & QStyle::State_Enabled;
    QRect r = editFieldRect(option, widget);
    painter.save();
    if (!option.currentIcon.isNull()) {
        const int side = 24;
        // The item's icon is a 24-square at the leading edge, centred vertically.
        const QRect icon = QStyle::visualRect(
            option.direction, r, QRect(r.left(), r.center().y() - side / 2, side, side));
        PaintUtil::drawIcon(painter, icon, option.currentIcon, theme.colorScheme.onSurfaceVariant(),
                            enabled);
        // Removing 36 from the leading side matches the 24 + 12 that size() reserves; visualRect()
        // makes this the left side in left-to-right layouts and the right side in right-to-left
        // ones.
        r = QStyle::visualRect(option.direction, r, r.adjusted(side + 12, 0, 0, 0));
    }
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    painter.setPen(enabled ? theme.colorScheme.onSurface().toQColor()
                           : theme.disabledColor.toQColor());
    const QFontMetrics fm(painter.font());
    const Qt::Alignment align
        = Qt::AlignVCenter | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // The text is cut with an ellipsis at its right end so it fits the remaining width.
    PaintUtil::drawText(painter, r, int(align),
                        fm.elidedText(option.currentText, Qt::ElideRight, r.width()));
    painter.restore();
}

} // namespace ComboPainter
