/*
 * Sizes and paints push buttons and icon-only tool buttons from the current theme, the button's
 * Material kind and per-widget overrides. Shape, size and paint agree because they share helpers:
 * the shadow room cut from the rect, the one-line height with override padding, the label font and
 * the start and end padding. Painting goes in layers: shadow, background, then state layer and ink
 * splashes when enabled, border, focus ring, and finally icon, label and menu arrow, laid out
 * centred and mirrored for right-to-left.
 */
#include "ui/style/button_painter.h"

#include "ui/style/component_look.h"
#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>

using namespace quillary;
using Material::ButtonKind;

namespace {

// Vertical room kept for the shadow of buttons that can have one.
struct ShadowRoom
{
    int top = 0;
    int bottom = 0;
};

ShadowRoom shadowRoom(const ThemeData &theme, ButtonKind kind)
{
    const ButtonThemeData &t = buttonTheme(theme, kind);
    // Filled and filled tonal kinds keep shadow room even at zero theme elevation. Text and
    // outlined kinds never do, whatever their elevation.
    const bool lifts
        = t.elevation > 0 || kind == ButtonKind::filled || kind == ButtonKind::filledTonal;
    if (!lifts || kind == ButtonKind::text || kind == ButtonKind::outlined)
        return {};
    // The room is uneven: one pixel above the container and three below.
    return {1, 3};
}

ButtonKind kindOf(const QStyleOptionButton &option, const QWidget *widget)
{
    // A flat push button with no explicit materialButtonKind property is painted as a text button.
    // An explicit kind wins over the flat flag.
    if ((option.features & QStyleOptionButton::Flat) && widget
        && !widget->property("materialButtonKind").isValid())
        return ButtonKind::text;
    return Material::buttonKind(widget);
}

QString plainText(const QString &text)
{
    QString out = text;
    // Strips mnemonic ampersands but keeps escaped ones: "Save && &Exit" becomes "Save & Exit".
    // The \x01 marker holds each "&&" safe through the removal.
    out.replace(QLatin1String("&&"), QLatin1String("\x01"));
    out.remove(QLatin1Char('&'));
    out.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return out;
}

bool hasIcon(const QStyleOptionButton &option)
{
    return !option.icon.isNull();
}

// The label's font: the theme's label style in the button's own weight, if it has one.
QFont labelFont(const ThemeData &theme, const QWidget *widget)
{
    QFont font = PaintUtil::font(theme, TextStyleRole::labelLarge);
    const Material::ButtonOverride own = Material::buttonOverride(widget);
    // A zero or negative weight means no override.
    if (own.labelWeight > 0)
        font.setWeight(QFont::Weight(own.labelWeight));
    return font;
}

// The container's height for one line: the kind's, or the label line and the button's own
// padding above and below it where that is more.
qreal oneLineHeight(const ThemeData &theme, qreal kindHeight, const QWidget *widget)
{
    const qreal height = ComponentSize::withDensity(theme, kindHeight);
    const Material::ButtonOverride own = Material::buttonOverride(widget);
    // A negative padding means no override, so the density-adjusted kind height is used as is.
    if (own.verticalPadding < 0)
        return height;
    // For example, a density-adjusted height of 40 with a 20 px label line and 16 px padding
    // becomes 52.
    return std::max(height,
                    QFontMetricsF(labelFont(theme, widget)).height() + 2.0 * own.verticalPadding);
}

// The kind's look with the button's own border colour and elevation.
ButtonLook ownLook(const ThemeData &theme, ButtonKind kind, const ButtonStateFlags &flags,
                   const QWidget *widget)
{
    ButtonLook look = buttonLook(theme, kind, flags);
    const Material::ButtonOverride own = Material::buttonOverride(widget);
    // Disabled buttons keep the kind's disabled look; overrides apply only when enabled.
    if (!flags.enabled)
        return look;
    // Only a look that already draws a border takes the override colour, scaled by the override
    // opacity. The override elevation can only raise the kind's elevation.
    if (own.border && look.borderWidth > 0) {
        look.border = PaintUtil::scheme(theme, *own.border);
        look.border.setAlphaF(float(look.border.alphaF() * own.borderOpacity));
    }
    look.elevation = std::max(look.elevation, own.elevation);
    return look;
}

// Start and end padding: the button's own, or the kind's, of which an icon takes some of the
// start padding.
std::pair<qreal, qreal> horizontalPadding(const ButtonLook &look, bool icon, const QWidget *widget)
{
    const int own = Material::buttonOverride(widget).horizontalPadding;
    if (own >= 0)
        return {qreal(own), qreal(own)};
    // An icon takes 8 off the start padding, but not below 8: 24 becomes 16, and 12 becomes 8.
    const qreal start = icon ? std::max(look.padding.start - 8.0, 8.0) : look.padding.start;
    return {start, look.padding.end};
}

} // namespace

namespace ButtonPainter {

QRectF pushButtonShape(const QStyleOptionButton &option, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const ButtonKind kind = kindOf(option, widget);
    const ButtonThemeData &t = buttonTheme(theme, kind);
    const ShadowRoom room = shadowRoom(theme, kind);
    // The shape is the rect minus the shadow room. It is centred vertically at the one-line height
    // plus one line spacing per extra line, capped at the room left.
    const QRectF area = QRectF(option.rect).adjusted(0, room.top, 0, -room.bottom);
    // Lines are counted on the raw text. plainText keeps newlines, so this count matches the one
    // in pushButtonSize.
    const int lines = int(option.text.count(QLatin1Char('\n'))) + 1;
    const qreal extraLines = (lines - 1) * QFontMetricsF(labelFont(theme, widget)).lineSpacing();
    const qreal height
        = std::min(area.height(), oneLineHeight(theme, t.minHeight, widget) + extraLines);
    return QRectF(area.left(), area.center().y() - height / 2, area.width(), height);
}

QSize pushButtonSize(const QStyleOptionButton &option, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const ButtonKind kind = kindOf(option, widget);
    // Sizing uses the look with default flags, so the size does not change with hover or press.
    const ButtonLook look = buttonLook(theme, kind, {});
    const QFontMetricsF fm(labelFont(theme, widget));
    const auto [start, end] = horizontalPadding(look, hasIcon(option), widget);
    const QStringList lines = plainText(option.text).split(QLatin1Char('\n'));
    qreal content = 0;
    for (const QString &line : lines)
        content = std::max(content, fm.horizontalAdvance(line));
    if (hasIcon(option))
        content += kIconSize + (option.text.isEmpty() ? 0 : kIconGap);
    if (option.features & QStyleOptionButton::HasMenu)
        content += kIconSize + 4;
    // The density offset can shrink the minimum width, but not below zero.
    const qreal minWidth = std::max(0.0, look.minWidth + theme.visualDensity.horizontalOffset());
    const qreal width = std::max(minWidth, start + content + end);
    const ShadowRoom room = shadowRoom(theme, kind);
    const qreal extraLines = (lines.size() - 1) * fm.lineSpacing();
    // The height includes the shadow room, which pushButtonShape trims back off.
    const qreal height = ComponentSize::tapTarget(
        theme, oneLineHeight(theme, look.minHeight, widget) + extraLines + room.top + room.bottom);
    return QSize(qCeil(width), qCeil(height));
}

void paintPushButton(const QStyleOptionButton &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const ButtonKind kind = kindOf(option, widget);
    ButtonStateFlags flags;
    flags.enabled = option.state & QStyle::State_Enabled;
    flags.hovered = option.state & QStyle::State_MouseOver;
    // A checked (State_On) button takes the pressed look, and further down its state layer's
    // pressed level is forced to full.
    flags.pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const ButtonLook look = ownLook(theme, kind, flags, widget);
    const QRectF shape = pushButtonShape(option, widget);
    const qreal radius = Shape::effectiveRadius(shape, look.radius);
    const QPainterPath path = Shape::roundedRect(shape, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A shadow is drawn only under a visible background, so a transparent container casts none.
    if (look.elevation > 0 && look.background.alpha() > 0)
        Elevation::paintShadow(painter, shape, radius, look.elevation, look.shadow);
    Shape::fill(painter, path, look.background);
    if (flags.enabled) {
        StateLayerLevels levels = InkController::levelsFor(widget, &option);
        if (option.state & QStyle::State_On)
            levels.pressed = 1;
        StateLayer::paint(painter, path, look.foreground, levels);
        if (const InkController *ink = InkController::of(widget))
            ink->paintSplashes(painter, path, look.foreground);
    }
    Shape::stroke(painter, shape, radius, look.borderWidth, look.border);
    if (FocusRing::isVisible(&option, widget))
        FocusRing::paint(painter, shape, radius, option.rect, theme.colorScheme.secondary());

    // Content: [icon][gap][text][menu arrow], centred, mirrored right-to-left.
    const QFont font = labelFont(theme, widget);
    const QFontMetricsF fm(font);
    const bool icon = hasIcon(option);
    const auto [start, end] = horizontalPadding(look, icon, widget);
    const QString text = plainText(option.text);
    const bool menu = option.features & QStyleOptionButton::HasMenu;
    // The width left for the label after the padding, the icon with its gap and the arrow with its
    // 4 px gap. It is clamped at zero where used.
    const qreal available = shape.width() - start - end - (icon ? kIconSize + kIconGap : 0)
        - (menu ? kIconSize + 4 : 0);
    const bool multiLine = text.contains(QLatin1Char('\n'));
    // Only single-line labels are elided. Multi-line text is drawn whole, in a rect capped at the
    // available width.
    const QString shown
        = multiLine ? text : fm.elidedText(text, Qt::ElideRight, std::max(0.0, available));
    qreal textWidth = 0;
    for (const QString &line : shown.split(QLatin1Char('\n')))
        textWidth = std::max(textWidth, fm.horizontalAdvance(line));
    // Capping textWidth keeps the content inside the padding even for long multi-line labels.
    textWidth = std::min(textWidth, std::max(0.0, available));
    qreal contentWidth = textWidth;
    if (icon)
        contentWidth += kIconSize + (text.isEmpty() ? 0 : kIconGap);
    if (menu)
        contentWidth += kIconSize + 4;
    const bool rtl = option.direction == Qt::RightToLeft;
    // Content starts half its width left of centre, and place then moves x through the items.
    qreal x = shape.center().x() - contentWidth / 2;
    const qreal cy = shape.center().y();
    // Walks the items in reading order; places each at x in left-to-right coordinates.
    auto place = [&](qreal width) {
        // Right-to-left mirrors each slot across the shape: in a shape from 0 to 100, a 24-wide
        // icon at x 10 lands at 66.
        const qreal left = rtl ? shape.left() + shape.right() - x - width : x;
        x += width;
        return left;
    };
    if (icon) {
        const qreal left = place(kIconSize);
        PaintUtil::drawIcon(painter, QRectF(left, cy - kIconSize / 2.0, kIconSize, kIconSize),
                            option.icon, look.foreground, flags.enabled);
        if (!text.isEmpty())
            place(kIconGap);
    }
    if (!text.isEmpty()) {
        const qreal left = place(textWidth);
        painter.setFont(font);
        painter.setPen(look.foreground);
        // The rect is one pixel wider than the measured text, leaving room for rounding.
        PaintUtil::drawText(
            painter, QRectF(left, shape.top(), textWidth + 1, shape.height()),
            Qt::AlignVCenter | Qt::AlignHCenter | (multiLine ? 0 : int(Qt::TextSingleLine)), shown);
    }
    if (menu) {
        // The 4 px gap comes before the arrow, matching the width reserved above.
        place(4);
        const qreal left = place(kIconSize);
        MaterialIcon::paint(painter, QRectF(left, cy - kIconSize / 2.0, kIconSize, kIconSize),
                            QStringLiteral("arrow_drop_down"), look.foreground);
    }
    painter.restore();
}

bool isIconButton(const QStyleOptionToolButton &option)
{
    // Arrow tool buttons and buttons with no icon are not icon buttons. With an icon, either the
    // icon-only style or empty text qualifies.
    if (option.icon.isNull() || (option.features & QStyleOptionToolButton::Arrow))
        return false;
    return option.toolButtonStyle == Qt::ToolButtonIconOnly || option.text.isEmpty();
}

QSize iconButtonSize(const QStyleOptionToolButton &, const QWidget *)
{
    const ThemeData &theme = Theme::current();
    // The side is the density-adjusted icon button size passed through the tap-target helper; the
    // option and widget play no part.
    const qreal side
        = ComponentSize::tapTarget(theme, ComponentSize::withDensity(theme, kIconButtonSize));
    return QSize(qCeil(side), qCeil(side));
}

void paintIconButton(const QStyleOptionToolButton &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const bool enabled = option.state & QStyle::State_Enabled;
    // With a widget, its checkable property decides. Without one, a checked state is taken as
    // checkable.
    const bool checkable
        = widget ? widget->property("checkable").toBool() : bool(option.state & QStyle::State_On);
    const bool checked = option.state & QStyle::State_On;
    const IconButtonLook look
        = iconButtonLook(theme, Material::iconButtonKind(widget), enabled, checkable, checked);
    // The side is the density size, shrunk to the rect's shorter side when that is smaller, and
    // centred, so the stadium is a circle.
    const qreal side = std::min({qreal(option.rect.width()), qreal(option.rect.height()),
                                 ComponentSize::withDensity(theme, kIconButtonSize)});
    const QPointF centre = QRectF(option.rect).center();
    const QRectF shape(centre.x() - side / 2, centre.y() - side / 2, side, side);
    const QPainterPath path = Shape::stadium(shape);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shape::fill(painter, path, look.background);
    if (enabled) {
        StateLayer::paint(painter, path, look.foreground,
                          InkController::levelsFor(widget, &option));
        if (const InkController *ink = InkController::of(widget))
            ink->paintSplashes(painter, path, look.foreground);
    }
    Shape::stroke(painter, shape, side / 2, look.borderWidth, look.border);
    if (FocusRing::isVisible(&option, widget))
        FocusRing::paint(painter, shape, side / 2, option.rect, theme.colorScheme.secondary());
    // The icon follows the option's icon size, else the default, and is never larger than the
    // shape.
    const qreal iconSide = std::min(
        qreal(option.iconSize.isValid() ? option.iconSize.width() : kIconButtonIcon), side);
    PaintUtil::drawIcon(
        painter, QRectF(centre.x() - iconSide / 2, centre.y() - iconSide / 2, iconSide, iconSide),
        option.icon, look.foreground, enabled);
    painter.restore();
}

} // namespace ButtonPainter
