/*
 * Derives text-field height, padding and border styling from the theme's input decoration, and
 * paints the field container. The container is painted as a fill, an optional hover layer, then
 * either an outline or an underline bar. The overload without a theme forwards to the themed one
 * with Theme::current(). border() chooses the colour and width from FieldState, so the painter and
 * any caller share one set of rules.
 */
#include "ui/style/input_painter.h"

#include "ui/style/input_metrics.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace quillary;
using PaintUtil::withAlpha;

namespace InputPainter {

bool isOutlined(const ThemeData &theme)
{
    return theme.inputDecorationTheme.borderType == FlexInputBorderType::outline;
}

qreal fieldHeight(const ThemeData &theme)
{
    const InputDecorationThemeData &t = theme.inputDecorationTheme;
    const qreal label = isOutlined(theme) ? 0 : InputMetrics::floatingLabelLineHeight;
    const qreal h = t.contentPadding.top + label + InputMetrics::textLineHeight
        + t.contentPadding.bottom + theme.visualDensity.verticalOffset();
    // The result never drops below minFieldHeight, however negative the density offset is.
    return std::max(qreal(InputMetrics::minFieldHeight), h);
}

QMarginsF textMargins(const ThemeData &theme, bool rightToLeft)
{
    return theme.inputDecorationTheme.contentPadding.toMargins(rightToLeft);
}

std::pair<QColor, qreal> border(const ThemeData &theme, const FieldState &state)
{
    const InputDecorationThemeData &t = theme.inputDecorationTheme;
    // Precedence is disabled, then error, then focused, then resting. An error keeps its colour
    // while focused but takes the focused width.
    if (!state.enabled)
        return {t.disabledBorderColor, t.borderWidth};
    if (state.error)
        return {t.errorBorderColor, state.focused ? t.focusedBorderWidth : t.borderWidth};
    if (state.focused) {
        // A theme can drop the focused or unfocused border. The zero width then makes
        // paintContainer skip the border entirely.
        if (!t.focusedHasBorder)
            return {Qt::transparent, 0};
        return {t.focusedBorderColor, t.focusedBorderWidth};
    }
    if (!t.unfocusedHasBorder)
        return {Qt::transparent, 0};
    QColor c = t.enabledBorderColor;
    // Material 3 darkens the border of a hovered field toward onSurface.
    if (state.hovered && theme.useMaterial3)
        c = theme.colorScheme.onSurface();
    return {c, t.borderWidth};
}

void paintContainer(QPainter &painter, const QRectF &rect, const FieldState &state,
                    std::optional<std::pair<qreal, qreal>> labelGap)
{
    paintContainer(painter, Theme::current(), rect, state, labelGap);
}

void paintContainer(QPainter &painter, const ThemeData &theme, const QRectF &rect,
                    const FieldState &state, std::optional<std::pair<qreal, qreal>> labelGap)
{
    const InputDecorationThemeData &t = theme.inputDecorationTheme;
    const bool outlined = isOutlined(theme);
    // The radius is capped at half the height so opposite corners never overlap.
    const qreal radius = std::min(t.radius, rect.height() / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Underlined fields round only their top corners.
    QPainterPath shape;
    if (outlined) {
        shape = Shape::roundedRect(rect, radius);
    } else {
        shape.moveTo(rect.bottomLeft());
        shape.lineTo(rect.left(), rect.top() + radius);
        // Starting at 180° and sweeping −90° traces the top-left quarter circle; the second arc
        // goes from 90° to 0° at the top right.
        shape.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
        shape.lineTo(rect.right() - radius, rect.top());
        shape.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
        shape.lineTo(rect.bottomRight());
        shape.closeSubpath();
    }
    if (t.filled) {
        const QColor fill = state.enabled ? t.fillColor.toQColor()
                                          : withAlpha(theme.colorScheme.onSurface(), 0.04);
        painter.fillPath(shape, fill);
        // The hover layer goes over the base fill only on enabled fields that are not focused.
        if (state.hovered && state.enabled && !state.focused)
            painter.fillPath(shape, t.hoverColor.toQColor());
    }

    const auto [color, width] = border(theme, state);
    if (width > 0 && color.alpha() > 0) {
        if (outlined) {
            // The stroke is inset by half its width so the whole line falls inside rect. The
            // radius shrinks by the same amount to stay concentric with the fill.
            const qreal half = width / 2;
            const QRectF r = rect.adjusted(half, half, -half, -half);
            QPainterPath outline = Shape::roundedRect(r, std::max(qreal(0), radius - half));
            painter.setPen(QPen(color, width));
            painter.setBrush(Qt::NoBrush);
            if (labelGap) {
                painter.save();
                QPainterPath clip;
                const qreal m = InputMetrics::notchClipMargin;
                // The clip is the rect grown by a margin, minus a band between the two labelGap x
                // positions across the top edge. Only the top border under the label disappears.
                clip.addRect(rect.adjusted(-m, -m, m, m));
                QPainterPath gap;
                gap.addRect(QRectF(labelGap->first, rect.top() - m,
                                   labelGap->second - labelGap->first, width + 2 * m));
                painter.setClipPath(clip.subtracted(gap));
                painter.drawPath(outline);
                painter.restore();
            } else {
                painter.drawPath(outline);
            }
        } else {
            // Underlined fields get a solid bar of the border width along the bottom edge instead
            // of a stroke.
            painter.fillRect(QRectF(rect.left(), rect.bottom() - width, rect.width(), width),
                             color);
        }
    }
    painter.restore();
}

} // namespace InputPainter
