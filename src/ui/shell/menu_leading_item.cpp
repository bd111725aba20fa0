/*
 * Draws and drives a group entry: a row with icon, title and expand indicator, and below it a
 * tinted block of the children's tappable rows. While the metrics say the row toggles, clicks and
 * keys expand or collapse the group in place. m_expand then animates the widget's height through
 * sizeHint(). Otherwise the row opens a pop-up QMenu of the children beside the rail. Positions
 * are encoded as -1 for the row, -2 for nothing and a child's index otherwise; hitTest(),
 * m_hovered and m_pressed share this code, and m_current uses -1 for the row. Each choice goes to
 * the host, then refresh() re-reads the metrics and the highlight.
 */
#include "ui/shell/menu_leading_item.h"

#include "ui/shell/menu_entry_accessible.h"
#include "ui/shell/menu_entry_colors.h"
#include "ui/shell/menu_entry_host.h"
#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>

using namespace quillary;

namespace {
QRectF mirrored(const QRectF &rect, double width, bool rtl)
{
    if (!rtl)
        return rect;
    return QRectF(width - rect.right(), rect.top(), rect.width(), rect.height());
}
} // namespace

MenuLeadingItem::MenuLeadingItem(const ResponsiveMenuItems &group, bool enabled,
                                 MenuEntryHost &host, QWidget *parent)
    : QWidget(parent)
    , m_group(group)
    , m_enabled(enabled)
    , m_host(host)
    , m_expand(0,
               [this] {
                   updateGeometry();
                   update();
               })
    , m_highlightLevel(0, [this] { update(); })
{
    setObjectName(QStringLiteral("menuGroup_") + group.name);
    MenuEntryAccessible::install(); // before the name, as for the entry's view
    setAccessibleName(group.label);
    // Only an enabled group can take keyboard focus.
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    // Starts at the current highlight without animating.
    m_highlightLevel.setValue(isHighlighted() ? 1 : 0);
}

bool MenuLeadingItem::isHighlighted() const
{
    return m_host.highlight().isGroupHighlighted(m_group);
}

bool MenuLeadingItem::rowToggles() const
{
    return m_host.entryMetrics().groupRowToggles();
}

bool MenuLeadingItem::isChildChosen(int index) const
{
    // An index outside the children gives false.
    return index >= 0 && index < m_group.children.size()
        && m_host.highlight().isSelected(m_group.children.at(index));
}

void MenuLeadingItem::activate()
{
    // A disabled group ignores activation.
    if (!m_enabled)
        return;
    // Toggles in place while the row toggles; otherwise opens the rail pop-up.
    if (rowToggles())
        toggle();
    else
        openRailMenu();
}

bool MenuLeadingItem::showsChildren() const
{
    // The metrics decide from m_collapsed and whether the entry is a group, so m_collapsed alone
    // does not tell whether children show.
    return m_host.entryMetrics().showsChildren(m_collapsed, m_group.isGroup());
}

void MenuLeadingItem::setCollapsed(bool collapsed)
{
    // Setting the same state again does nothing, not even a refresh.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    // Collapsing moves the keyboard back to the row, since the children disappear.
    if (m_collapsed)
        setCurrent(-1);
    refresh();
}

void MenuLeadingItem::setCurrent(int index)
{
    // Re-setting the same index sends no second reader event.
    if (index == m_current)
        return;
    m_current = index;
    update();
    // Scrolling and the reader event happen only while this widget has the keyboard.
    if (!hasFocus())
        return;
    // The list scrolls so that the current child shows.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(w); scroll && scroll->widget()) {
            const QRect target = (index >= 0 ? childRect(index) : rowRect()).toAlignedRect();
            const QPoint at = mapTo(scroll->widget(), target.center());
            scroll->ensureVisible(at.x(), at.y(), 0, target.height() / 2 + 4);
            break;
        }
    // A reader says the entry the keyboard is on now: the child, or the group's row again.
    QAccessibleEvent event(this, QAccessible::Focus);
    if (index >= 0)
        event.setChild(index);
    AccessibleState::send(&event);
}

void MenuLeadingItem::refresh()
{
    // Children that are not shown cannot stay current.
    if (!showsChildren())
        setCurrent(-1);
    const double expand = showsChildren() ? 1 : 0;
    // Restarts only on a new target, or when idle away from it, so repeated refreshes leave a
    // running animation alone.
    if (m_expand.target() != expand || (!m_expand.isRunning() && m_expand.value() != expand))
        m_expand.animateTo(expand, MenuEntryMetrics::expandAnimationMs);
    const double highlight = isHighlighted() ? 1 : 0;
    if (m_highlightLevel.target() != highlight
        || (!m_highlightLevel.isRunning() && m_highlightLevel.value() != highlight))
        m_highlightLevel.animateTo(highlight, MenuEntryMetrics::colorAnimationMs);
    updateGeometry();
    update();
}

double MenuLeadingItem::childRowHeight() const
{
    // For instance, a 32 row with a padding of 4 and an inset of 2 takes 32 + 8 + 4 = 44.
    return MenuEntryMetrics::childRowHeight + 2 * MenuEntryMetrics::childTapPadding
        + 2 * MenuEntryMetrics::childVerticalInset;
}

double MenuLeadingItem::childrenHeight() const
{
    return m_group.children.size() * childRowHeight();
}

QSize MenuLeadingItem::sizeHint() const
{
    // The height grows with the expand level; for example, halfway through, three 44-high children
    // add 66 to the row height.
    return QSize(int(MenuEntryMetrics::maxLayoutWidth),
                 qCeil(kRowHeight + m_expand.value() * childrenHeight()));
}

QSize MenuLeadingItem::minimumSizeHint() const
{
    // Width 0 lets the panel become narrower than the full menu width; the height stays as the
    // hint says.
    return QSize(0, sizeHint().height());
}

QRectF MenuLeadingItem::rowRect() const
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    // Clamped at 0 so a panel narrower than its insets gives an empty row, not a negative width.
    const double w = std::max(0.0, width() - metrics.startInset() - metrics.endInset());
    return mirrored(QRectF(metrics.startInset(), 0, w, kRowHeight), width(),
                    layoutDirection() == Qt::RightToLeft);
}

QRectF MenuLeadingItem::childRect(int index) const
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    // Child i's tap rectangle starts after the row, the i earlier child slots and one inset. Its
    // height leaves out both insets, so neighbouring tap rectangles are separated by two insets.
    const double top = kRowHeight + index * childRowHeight() + MenuEntryMetrics::childVerticalInset;
    const double w = std::max(0.0, width() - metrics.startInset() - metrics.endInset());
    return mirrored(
        QRectF(metrics.startInset(), top, w,
               MenuEntryMetrics::childRowHeight + 2 * MenuEntryMetrics::childTapPadding),
        width(), layoutDirection() == Qt::RightToLeft);
}

int MenuLeadingItem::hitTest(QPointF pos) const
{
    // The row is checked first and wins.
    if (rowRect().contains(pos))
        return -1;
    // Children are not hit while the group is only partly expanded, so they cannot be clicked
    // during the animation.
    if (m_expand.value() < 1)
        return -2;
    for (int i = 0; i < m_group.children.size(); ++i) {
        if (childRect(i).contains(pos))
            return i;
    }
    return -2;
}

void MenuLeadingItem::paintEvent(QPaintEvent *)
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    if (metrics.drawsNothing())
        return;
    const ThemeData &theme = Theme::current();
    const MenuEntryColors colors = MenuEntryColors::of(theme);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const bool highlighted = isHighlighted();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const double insetStart = metrics.startInset();
    const double innerWidth = std::max(0.0, width() - insetStart - metrics.endInset());
    const QRectF surfaceLtr(insetStart, 0, innerWidth, height());
    const QPainterPath surface
        = Shape::roundedRect(mirrored(surfaceLtr, width(), rtl), MenuEntryMetrics::cornerRadius);
    // Clipping to one rounded shape over the full height gives the row and the children block
    // shared rounded corners.
    painter.setClipPath(surface);
    // Transparent unless the drawer background is themed.
    Shape::fill(painter, surface, colors.rowBackground);

    // The row, filled while the group is highlighted.
    const QRectF row = rowRect();
    QColor fill = colors.selectedSurface;
    fill.setAlphaF(fill.alphaF() * m_highlightLevel.value());
    // A plain rectangle; the clip rounds its corners.
    painter.fillRect(row, fill);
    // A highlighted group uses the selected colour whether or not it is enabled.
    const QColor iconColor = highlighted ? colors.selected : colors.iconColor(m_enabled, false);
    const QColor textColor = highlighted ? colors.selected : colors.textColor(m_enabled, false);
    // The keyboard is on the row unless it has made a child current.
    const bool rowFocused = hasFocus() && m_current < 0;
    if (m_enabled && (m_hovered == -1 || m_pressed == -1 || rowFocused)) {
        QPainterPath rowPath;
        rowPath.addRect(row);
        StateLayer::paint(
            painter, rowPath, textColor,
            {m_hovered == -1 ? 1.0 : 0.0, rowFocused ? 1.0 : 0.0, m_pressed == -1 ? 1.0 : 0.0});
    }
    QStyleOption option;
    option.initFrom(this);
    const bool ringVisible = m_enabled && FocusRing::isVisible(&option, this);
    // The row gets the ring only while no child is current; a current child gets its own ring in
    // the loop below.
    if (ringVisible && m_current < 0)
        FocusRing::paint(painter, row.adjusted(2, 2, -2, -2),
                         std::max(0.0, MenuEntryMetrics::cornerRadius - 2.0), row,
                         theme.colorScheme.secondary());
    const bool wide = metrics.showsLeafLabel();
    // With labels shown, the icon sits in a rail-wide cell; otherwise it is centred in the whole
    // inner width.
    const double cell = wide ? metrics.railWidth : innerWidth;
    const QRectF iconCell = mirrored(QRectF(insetStart, 0, cell, kRowHeight), width(), rtl);
    MaterialIcon::paint(
        painter, QRectF(iconCell.center().x() - 12, iconCell.center().y() - 12, 24, 24),
        m_group.icon.name, iconColor,
        m_group.icon.outlined ? MaterialIcon::Variant::outlined : MaterialIcon::Variant::filled);
    if (wide) {
        // Title and expand indicator, laid out at the full menu width and cut off meanwhile.
        const double layoutWidth
            = MenuEntryMetrics::maxLayoutWidth - insetStart - metrics.endInset();
        const double indicator = MenuEntryMetrics::expandIndicatorSize;
        const double titleStart = insetStart + metrics.railWidth;
        // Leaves room for the indicator and an 8 gap before it.
        const double titleWidth = std::max(0.0, layoutWidth - metrics.railWidth - indicator - 8);
        painter.setFont(PaintUtil::font(TextStyleRole::bodyLarge));
        painter.setPen(textColor);
        PaintUtil::drawText(
            painter, mirrored(QRectF(titleStart, 0, titleWidth, kRowHeight), width(), rtl),
            Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), m_group.label);
        // The indicator ends 8 before the layout width and is centred vertically in the row.
        const QRectF indicatorRect(insetStart + layoutWidth - indicator - 8,
                                   (kRowHeight - indicator) / 2, indicator, indicator);
        MaterialIcon::paint(painter, mirrored(indicatorRect, width(), rtl),
                            m_collapsed ? QStringLiteral("expand_more")
                                        : QStringLiteral("expand_less"),
                            highlighted ? colors.selected : colors.iconColor(m_enabled, false));
    }

    // Fully collapsed: only the row is drawn.
    if (m_expand.value() <= 0)
        return;
    // The children block, tinted, revealed by the size transition.
    const QRectF block
        = mirrored(QRectF(insetStart, kRowHeight, innerWidth, height() - kRowHeight), width(), rtl);
    painter.fillRect(block, colors.childrenTint);
    painter.setFont(PaintUtil::font(TextStyleRole::bodyMedium));
    const MenuHighlight &highlight = m_host.highlight();
    for (int i = 0; i < m_group.children.size(); ++i) {
        const ResponsiveMenuItems &child = m_group.children.at(i);
        const QRectF tap = childRect(i);
        // Tops only increase with the index, so the first row below the current height ends the
        // loop.
        if (tap.top() > height())
            break;
        const bool current = hasFocus() && m_current == i;
        if (m_hovered == i || m_pressed == i || current) {
            QPainterPath path;
            path.addRect(tap);
            // Child state layers use the plain text colour, even for the selected child.
            StateLayer::paint(
                painter, path, colors.text,
                {m_hovered == i ? 1.0 : 0.0, current ? 1.0 : 0.0, m_pressed == i ? 1.0 : 0.0});
        }
        if (current && ringVisible)
            FocusRing::paint(painter, tap.adjusted(2, 2, -2, -2), 8, tap,
                             theme.colorScheme.secondary());
        const bool selected = highlight.isSelected(child);
        QFont font = PaintUtil::font(TextStyleRole::bodyMedium);
        if (selected)
            font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(selected ? colors.selected : colors.text);
        // Labels start a rail width in. The rectangle is mirrored at top 0 and then moved to the
        // tap's top, since mirroring changes only x.
        const QRectF labelLtr(insetStart + metrics.railWidth, 0,
                              std::max(0.0, metrics.childBoxWidth() - metrics.railWidth),
                              tap.height());
        QRectF label = mirrored(labelLtr, width(), rtl);
        label.moveTop(tap.top());
        PaintUtil::drawText(painter, label,
                            Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), child.label);
    }
}

void MenuLeadingItem::toggle()
{
    // Takes focus with the mouse reason so keys act on the group after a click.
    setFocus(Qt::MouseFocusReason);
    m_collapsed = !m_collapsed;
    if (m_collapsed)
        setCurrent(-1);
    refresh();
}

QMenu *MenuLeadingItem::buildRailMenu()
{
    // Each call builds a new menu, so the bold and the colours follow the current selection.
    auto *menu = new QMenu(this);
    Material::setMenuKind(menu, Material::MenuKind::popup);
    menu->setObjectName(QStringLiteral("railMenu_") + m_group.name);
    const MenuHighlight &highlight = m_host.highlight();
    const MenuEntryColors colors = MenuEntryColors::of(Theme::current());
    for (int i = 0; i < m_group.children.size(); ++i) {
        const ResponsiveMenuItems &child = m_group.children.at(i);
        QAction *action = menu->addAction(child.label);
        // The selected child in primary and bold, the others in the entries' text colour.
        const bool selected = highlight.isSelected(child);
        QFont font = PaintUtil::font(TextStyleRole::bodyMedium);
        if (selected)
            font.setWeight(QFont::Bold);
        action->setFont(font);
        Material::setItemTextColor(action, selected ? colors.selected : colors.text);
        // Captures the index; chooseChild() looks the child up when the action fires.
        connect(action, &QAction::triggered, this, [this, i] { chooseChild(i); });
    }
    return menu;
}

void MenuLeadingItem::openRailMenu()
{
    QMenu *menu = buildRailMenu();
    // The pop-up deletes itself when closed, so opening again does not pile up menus.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Beside the rail: shifted the rail's width toward the end.
    const double rail = m_host.entryMetrics().railWidth;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In right-to-left, the menu's end edge sits a rail width from the widget's right edge; for
    // example, width 300, rail 80 and menu 200 give x=20.
    QPoint at = rtl ? mapToGlobal(QPoint(width() - int(rail) - menu->sizeHint().width(), 0))
                    : mapToGlobal(QPoint(int(rail), 0));
    menu->popup(at);
}

void MenuLeadingItem::chooseChild(int index)
{
    if (const auto type = m_group.children.at(index).type())
        m_host.chooseEntry(*type);
    // Refreshes even without a destination, so the highlight and expansion follow any new
    // selection.
    refresh();
}

void MenuLeadingItem::mousePressEvent(QMouseEvent *event)
{
    // Disabled groups and other buttons go to QWidget.
    if (!m_enabled || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Records what the press landed on: the row, a child, or nothing.
    m_pressed = hitTest(event->position());
    update();
}

void MenuLeadingItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before acting, so no stale press remains if the action opens a pop-up or changes the
    // selection.
    const int pressed = m_pressed;
    m_pressed = -2;
    update();
    // A click needs press and release on the same target; for example, pressing child 2 and
    // releasing on child 3 does nothing.
    if (pressed == -2 || hitTest(event->position()) != pressed)
        return;
    if (pressed >= 0) {
        chooseChild(pressed);
        return;
    }
    if (m_host.entryMetrics().groupRowToggles())
        toggle();
    else
        openRailMenu();
}

void MenuLeadingItem::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = hitTest(event->position());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        // The pointing cursor shows over the row or a child, only while enabled.
        setCursor(hovered != -2 && m_enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void MenuLeadingItem::leaveEvent(QEvent *event)
{
    // No move event arrives once the pointer has left, so hover is cleared here.
    m_hovered = -2;
    update();
    QWidget::leaveEvent(event);
}

// As in a tree: the key toward the reading direction's end expands the group, then enters its
// children; the opposite key goes back to the row, then collapses the group; Up and Down move
// between the row and the shown children; Return and Space act on the row or choose the current
// child. Tab leaves the group as a whole.
void MenuLeadingItem::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!m_enabled) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The inward key follows the reading direction: Right in left-to-right, Left in right-to-left.
    const int inward = rtl ? Qt::Key_Left : Qt::Key_Right;
    const int outward = rtl ? Qt::Key_Right : Qt::Key_Left;
    const int count = int(m_group.children.size());
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (m_current >= 0)
            chooseChild(m_current);
        else
            activate();
        return;
    }
    if (key == inward) {
        // In rail mode, inward opens the pop-up instead of expanding.
        if (!rowToggles())
            openRailMenu();
        else if (m_collapsed)
            setCollapsed(false);
        else if (m_current < 0 && count > 0)
            setCurrent(0);
        return;
    }
    if (key == outward) {
        // Outward first returns from a child to the row, and only then collapses.
        if (m_current >= 0)
            setCurrent(-1);
        else if (rowToggles() && !m_collapsed)
            setCollapsed(true);
        return;
    }
    // Down from the row (-1) goes to child 0 and stops at the last child; with children hidden,
    // the key goes to QWidget.
    if (key == Qt::Key_Down && showsChildren() && m_current < count - 1) {
        setCurrent(m_current + 1);
        return;
    }
    if (key == Qt::Key_Up && m_current >= 0) {
        // Up from child 0 reaches -1, the row.
        setCurrent(m_current - 1);
        return;
    }
    // Tab and other keys go to QWidget, so the group is left as a whole.
    QWidget::keyPressEvent(event);
}

void MenuLeadingItem::focusOutEvent(QFocusEvent *event)
{
    // Leaving by Tab or a click starts the next visit on the row; a pop-up or another window
    // taking the keyboard for a while keeps the place.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        m_current = -1;
    QWidget::focusOutEvent(event);
}
