/*
 * Paints menu panels, menu items, the menu bar and tooltips, reading Theme::current() on every
 * call so a theme change shows at the next paint. Each menu function first classifies the widget
 * with kindOf and flattens the matching theme data into a MenuLook through lookOf. Combo box lists
 * and ordinary menus therefore share one painting path and differ only in colours, padding and
 * highlight. The panel clears its whole rect and insets itself by shadowMargin to leave room for
 * the shadow. Items are laid out as icon column, label, shortcut and submenu arrow, and itemSize
 * measures them with the same constants paintItem paints with.
 */
#include "ui/style/menu_painter.h"

#include "ui/style/component_look.h"
#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>

using namespace quillary;
using Material::MenuKind;
using PaintUtil::withAlpha;

namespace {

// Row height before density: itemSize and menuBarItemSize pass it through
// ComponentSize::withDensity, so the real row height can differ.
constexpr int kItemHeight = 48;
// The icon column and the submenu arrow are each this wide and are followed by kGap;
// kHorizontalPadding sits inside the row on both sides. itemSize and paintItem must use these the
// same way, or labels get clipped.
constexpr int kIcon = 24;
constexpr int kGap = 12;
constexpr int kHorizontalPadding = 12;

// One flat set of colours and metrics per menu kind. Fields lookOf leaves unset stay invalid
// QColors, and paintItem treats an invalid colour as absent.
struct MenuLook
{
    QColor background;
    qreal elevation;
    qreal radius;
    QColor shadow;
    QColor tint;
    QColor text;
    QColor icon;
    QColor itemBackground; // every item's own background (menus only)
    QColor highlight; // background of the hovered item; invalid: a state layer
    QColor highlightText;
    qreal highlightRadius;
    EdgePadding padding;
};

// The popup kind reads popupMenuTheme, with a fixed symmetric padding, square highlights and no
// item background. Other kinds read menuTheme and menuItemTheme. Their highlight colours are taken
// only when the highlight background has alpha above zero; otherwise highlight stays invalid and
// paintItem falls back to the hover colour.
MenuLook lookOf(const ThemeData &theme, MenuKind kind)
{
    MenuLook l;
    const MenuItemThemeData &item = theme.menuItemTheme;
    if (kind == MenuKind::popup) {
        const PopupMenuThemeData &p = theme.popupMenuTheme;
        l.background = p.backgroundColor;
        l.elevation = p.elevation;
        l.radius = p.radius;
        l.shadow = p.shadowColor;
        l.tint = p.surfaceTintColor;
        l.text = p.textColor;
        l.icon = theme.colorScheme.onSurfaceVariant();
        l.padding = EdgePadding::symmetric(0, 8);
        l.highlightRadius = 0;
    } else {
        const MenuThemeData &m = theme.menuTheme;
        l.background = m.backgroundColor;
        l.elevation = m.elevation;
        l.radius = m.radius;
        l.shadow = m.shadowColor;
        l.tint = m.surfaceTintColor;
        l.text = item.foregroundColor;
        l.icon = item.iconColor;
        l.padding = m.padding;
        l.highlightRadius = item.highlightRadius;
        l.itemBackground = item.backgroundColor;
        if (item.highlightBackgroundColor.alpha() > 0) {
            l.highlight = item.highlightBackgroundColor;
            l.highlightText = item.highlightForegroundColor;
        }
    }
    return l;
}

// Qt menu text carries the shortcut after a tab, so section 0 is the label: "Open\tCtrl+O" gives
// "Open".
QString menuText(const QString &text)
{
    return text.section(QLatin1Char('\t'), 0, 0);
}

// Everything after the first tab, for example "Ctrl+O". It is empty when there is no tab, and
// callers use that to skip the shortcut column.
QString shortcutText(const QString &text)
{
    return text.section(QLatin1Char('\t'), 1);
}

} // namespace

namespace MenuPainter {

// Combo box lists, whether the private container window or the combo itself, are always popups;
// every other widget is classified by Material::menuKind.
MenuKind kindOf(const QWidget *menu)
{
    if (menu
        && (menu->inherits("QComboBoxPrivateContainer") || qobject_cast<const QComboBox *>(menu)))
        return MenuKind::popup;
    return Material::menuKind(menu);
}

// Capped at 12 whatever the elevation. paintPanel insets the panel by this same value, so the
// shadow room and the painted panel stay in step.
int shadowMargin(const QWidget *menu)
{
    const MenuLook l = lookOf(Theme::current(), kindOf(menu));
    return std::min(Elevation::shadowMargin(l.elevation), 12);
}

// The larger of the top and bottom padding, rounded, so one value serves both edges.
int verticalPadding(const QWidget *menu)
{
    const MenuLook l = lookOf(Theme::current(), kindOf(menu));
    return qRound(std::max(l.padding.top, l.padding.bottom));
}

void paintPanel(const QStyleOption &option, QPainter &painter, const QWidget *menu)
{
    const ThemeData &theme = Theme::current();
    const MenuLook l = lookOf(theme, kindOf(menu));
    const int margin = shadowMargin(menu);
    const QRectF panel = QRectF(option.rect).adjusted(margin, margin, -margin, -margin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode overwrites whatever the translucent window held with transparency, so the shadow
    // margin starts clear. Switching back to SourceOver lets the shadow and the surface blend over
    // it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(option.rect, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Elevation::paintShadow(painter, panel, l.radius, l.elevation, l.shadow);
    const QColor surface = Elevation::surfaceColor(theme, l.background, l.tint, l.elevation);
    Shape::fill(painter, Shape::roundedRect(panel, l.radius), surface);
    painter.restore();
}

// Width is the horizontal padding, plus the wider of the label in the theme font and in the
// entry's own font, plus the optional columns, plus the look's start and end padding, with a floor
// of 112. Example: a 60-wide checkable label with no shortcut or submenu and zero padding gives 24
// + 60 + 36 = 120. Height is the density-adjusted row height whatever the content.
QSize itemSize(const QStyleOptionMenuItem &option, const QSize &, const QWidget *menu)
{
    const ThemeData &theme = Theme::current();
    // Separators get a fixed small size; paintItem draws them as a one-pixel line across the
    // middle.
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(10, 17);
    const QFontMetricsF fm(PaintUtil::font(theme, TextStyleRole::labelLarge));
    // Room for the entry's own font too, when its action gives one.
    const qreal label
        = std::max(fm.horizontalAdvance(menuText(option.text)),
                   QFontMetricsF(option.font).horizontalAdvance(menuText(option.text)));
    qreal w = kHorizontalPadding * 2 + label;
    const QString shortcut = shortcutText(option.text);
    if (!shortcut.isEmpty())
        w += 2 * kGap + fm.horizontalAdvance(shortcut);
    // In combo box lists the icon column appears only for items with an icon. In menus it appears
    // whenever the option reports an icon width or the item is checkable, which keeps labels
    // aligned.
    const bool dropdown = qobject_cast<const QComboBox *>(menu);
    if (dropdown
            ? !option.icon.isNull()
            : option.maxIconWidth > 0 || option.checkType != QStyleOptionMenuItem::NotCheckable)
        w += kIcon + kGap;
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu)
        w += kIcon + kGap;
    const qreal h = ComponentSize::withDensity(theme, kItemHeight);
    const MenuLook l = lookOf(theme, kindOf(menu));
    return QSize(qCeil(std::max(w + l.padding.start + l.padding.end, 112.0)), qCeil(h));
}

void paintItem(const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *menu)
{
    const ThemeData &theme = Theme::current();
    const MenuLook l = lookOf(theme, kindOf(menu));
    const bool rtl = option.direction == Qt::RightToLeft;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        const qreal y = QRectF(option.rect).center().y();
        painter.fillRect(QRectF(option.rect.left(), y - 0.5, option.rect.width(), 1),
                         theme.colorScheme.outlineVariant().toQColor());
        painter.restore();
        return;
    }
    const bool enabled = option.state & QStyle::State_Enabled;
    // Disabled items never show selection.
    const bool selected = enabled && (option.state & QStyle::State_Selected);
    // Dropdown lists mark the current choice with a tinted row instead of a check.
    const bool dropdown = qobject_cast<const QComboBox *>(menu);
    const bool current = dropdown && option.checked;
    // The row is inset by the look's horizontal padding, mirrored through toMargins for
    // right-to-left; every fill and all content stay inside it.
    QRectF row
        = QRectF(option.rect)
              .adjusted(l.padding.toMargins(rtl).left(), 0, -l.padding.toMargins(rtl).right(), 0);
    // An entry may carry its own text colour and font (set on its action).
    const auto *owner = qobject_cast<const QMenu *>(menu);
    // The action is found by hit-testing the centre of the item rect, which needs a QMenu. Combo
    // lists get no action, and so no own colour or font.
    const QAction *action = owner ? owner->actionAt(option.rect.center()) : nullptr;
    const QColor ownText = Material::itemTextColor(action);
    QColor text = enabled ? (ownText.isValid() ? ownText : l.text)
                          : withAlpha(theme.colorScheme.onSurface(), 0.38);
    // Disabled icons take the disabled text colour.
    QColor icon = enabled ? l.icon : text;
    // Fills go in order over one another: the item background, then the current-choice tint, then
    // the selection. The tint is skipped on a selected row so the two do not stack.
    if (l.itemBackground.isValid() && l.itemBackground.alpha() > 0)
        Shape::fill(painter, Shape::roundedRect(row, l.highlightRadius), l.itemBackground);
    if (current && !selected)
        Shape::fill(painter, Shape::roundedRect(row, l.highlightRadius),
                    withAlpha(theme.colorScheme.onSurface(), 0.12));
    if (selected) {
        const QPainterPath shape = Shape::roundedRect(row, l.highlightRadius);
        // A theme highlight colour also replaces the text and icon colours. Without one, only the
        // hover colour is laid over the row and the text keeps its colour.
        if (l.highlight.isValid()) {
            Shape::fill(painter, shape, l.highlight);
            text = l.highlightText;
            icon = l.highlightText;
        } else {
            // The theme's hover colour (tinted by primary with interaction effects).
            Shape::fill(painter, shape, theme.hoverColor);
        }
    }
    const QRectF content = row.adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    // Places a piece at `offset` from the reading start, measured from the right edge in
    // right-to-left. Example: content 0..200, offset 36 and width 100 gives 36..136 left-to-right
    // and 64..164 right-to-left.
    auto startRect = [&](qreal offset, qreal width) {
        const QRectF r(content.left() + offset, content.top(), width, content.height());
        return rtl ? QRectF(content.right() - offset - width, r.top(), width, r.height()) : r;
    };
    qreal x = 0;
    // Must follow the same rule as itemSize, or the label overflows the width measured for it.
    const bool hasIconColumn = dropdown
        ? !option.icon.isNull()
        : option.maxIconWidth > 0 || option.checkType != QStyleOptionMenuItem::NotCheckable;
    if (hasIconColumn) {
        const QRectF iconArea = startRect(0, kIcon);
        const QRectF square(iconArea.center().x() - kIcon / 2.0,
                            iconArea.center().y() - kIcon / 2.0, kIcon, kIcon);
        // A checked checkable menu item shows a check glyph, or a radio glyph for exclusive
        // groups, instead of its icon. An unchecked one shows its icon if it has one and is
        // otherwise left blank.
        if (!dropdown && option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked) {
            const QString glyph = option.checkType == QStyleOptionMenuItem::Exclusive
                ? QStringLiteral("radio_button_checked")
                : QStringLiteral("check");
            MaterialIcon::paint(painter, square, glyph, icon);
        } else if (!option.icon.isNull()) {
            PaintUtil::drawIcon(painter, square, option.icon, icon, enabled);
        }
        x += kIcon + kGap;
    }
    // The action's font counts as its own only when some font property was set on it explicitly (a
    // non-zero resolve mask); otherwise the theme label font is used.
    const bool ownFont = action && action->font().resolveMask() != 0;
    const QFont font = ownFont ? option.font : PaintUtil::font(theme, TextStyleRole::labelLarge);
    painter.setFont(font);
    painter.setPen(text);
    const QString shortcut = shortcutText(option.text);
    const qreal arrow = option.menuItemType == QStyleOptionMenuItem::SubMenu ? kIcon + kGap : 0;
    const QFontMetricsF fm(font);
    // The shortcut column is the shortcut's width plus a gap on each side, and the label gets what
    // is left after the icon column, arrow and shortcut. Example: content 300, x 36, no arrow and
    // a 50-wide shortcut give a 74 column and a 190 label.
    const qreal shortcutWidth = shortcut.isEmpty() ? 0 : fm.horizontalAdvance(shortcut) + 2 * kGap;
    const QRectF label = startRect(x, content.width() - x - arrow - shortcutWidth);
    PaintUtil::drawText(painter, label,
                        int(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)
                            | Qt::TextShowMnemonic | Qt::TextSingleLine),
                        menuText(option.text));
    if (!shortcut.isEmpty()) {
        painter.setPen(enabled ? theme.colorScheme.onSurfaceVariant().toQColor() : text);
        // The shortcut skips its leading gap and is aligned to the reading end.
        const QRectF keys = startRect(content.width() - arrow - shortcutWidth + 2 * kGap,
                                      shortcutWidth - 2 * kGap);
        painter.drawText(keys, int(Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight)),
                         shortcut);
    }
    // The submenu arrow sits at the reading end and points away from the start.
    if (arrow > 0) {
        const QRectF a = startRect(content.width() - kIcon, kIcon);
        MaterialIcon::paint(
            painter, a, rtl ? QStringLiteral("arrow_left") : QStringLiteral("arrow_right"), icon);
    }
    painter.restore();
}

// The bar surface gets the same elevation tint as menu panels, but no shadow and no transparent
// clear.
void paintMenuBar(const QStyleOption &option, QPainter &painter, const QWidget *)
{
    const ThemeData &theme = Theme::current();
    const MenuBarThemeData &t = theme.menuBarTheme;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(option.rect);
    const QColor surface
        = Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation);
    Shape::fill(painter, Shape::roundedRect(r, t.radius), surface);
    painter.restore();
}

QSize menuBarItemSize(const QStyleOptionMenuItem &option, const QSize &)
{
    const ThemeData &theme = Theme::current();
    const QFontMetricsF fm(PaintUtil::font(theme, TextStyleRole::labelLarge));
    const qreal h = ComponentSize::withDensity(theme, kItemHeight);
    return QSize(qCeil(fm.horizontalAdvance(menuText(option.text)) + 2 * kHorizontalPadding),
                 qCeil(h));
}

void paintMenuBarItem(const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *bar)
{
    const ThemeData &theme = Theme::current();
    const MenuItemThemeData &item = theme.menuItemTheme;
    // The bar's background runs under its items too (the bar paints only its empty area).
    if (bar) {
        // A copy spanning the bar's full rect, so rounded corners and tint land where the bar's
        // own do rather than at the item's edges.
        QStyleOption whole = option;
        whole.rect = bar->rect();
        paintMenuBar(whole, painter, bar);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = option.state & QStyle::State_Enabled;
    // Hover (Selected) and press or an open menu (Sunken) both highlight the item.
    const bool active = enabled && (option.state & (QStyle::State_Selected | QStyle::State_Sunken));
    QColor text = enabled ? item.foregroundColor.toQColor()
                          : withAlpha(theme.colorScheme.onSurface(), 0.38);
    // The highlight is inset 2 across and 4 down so it clears neighbours and the bar's edges; the
    // text still centres in the full item rect.
    const QRectF r = QRectF(option.rect).adjusted(2, 4, -2, -4);
    if (active) {
        const QPainterPath shape = Shape::roundedRect(r, item.highlightRadius);
        // Without a theme highlight colour, an onSurface state layer shows hover, adding the press
        // level when the item is sunken.
        if (item.highlightBackgroundColor.alpha() > 0) {
            Shape::fill(painter, shape, item.highlightBackgroundColor);
            text = item.highlightForegroundColor;
        } else {
            StateLayerLevels levels;
            levels.pressed = (option.state & QStyle::State_Sunken) ? 1 : 0;
            levels.hovered = 1;
            StateLayer::paint(painter, shape, theme.colorScheme.onSurface(), levels);
        }
    }
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
    painter.setPen(text);
    painter.drawText(option.rect, int(Qt::AlignCenter | Qt::TextShowMnemonic), option.text);
    painter.restore();
}

// Clears the window to transparent first so the rounded corners show through, then fills and
// outlines the tooltip shape.
void paintToolTip(const QStyleOption &option, QPainter &painter)
{
    const TooltipThemeData &t = Theme::current().tooltipTheme;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(option.rect, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRectF r(option.rect);
    Shape::fill(painter, Shape::roundedRect(r, t.radius), t.backgroundColor);
    Shape::stroke(painter, r, t.radius, 1.0, t.borderColor);
    painter.restore();
}

} // namespace MenuPainter
