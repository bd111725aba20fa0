/*
 * Draws and drives one top-level menu entry. A leaf paints its own section header, rounded row,
 * icon and label, and handles its own mouse and key input. A group only paints the section header
 * and puts a MenuLeadingItem in a vertical layout below it. Width, highlight and choices all come
 * through the MenuEntryHost: refresh() re-reads them when they change and animates the selected
 * fill through m_selectedLevel, which repaints on each step. Clicks and keys on a leaf end in
 * choose(), which hands the entry's destination to the host.
 */
#include "ui/shell/menu_item_view.h"

#include "ui/shell/menu_entry_accessible.h"
#include "ui/shell/menu_entry_colors.h"
#include "ui/shell/menu_entry_host.h"
#include "ui/shell/menu_leading_item.h"
#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <QVBoxLayout>

using namespace quillary;

namespace {
MaterialIcon::Variant variantOf(const MenuIcon &icon)
{
    return icon.outlined ? MaterialIcon::Variant::outlined : MaterialIcon::Variant::filled;
}

// A rectangle given in left-to-right terms, mirrored inside `width` for right-to-left.
QRectF mirrored(const QRectF &rect, double width, bool rtl)
{
    // For example, a rectangle from x=10 to 50 in a 200-wide widget becomes x=150 to 190; its top
    // and size stay the same.
    if (!rtl)
        return rect;
    return QRectF(width - rect.right(), rect.top(), rect.width(), rect.height());
}
} // namespace

MenuItemView::MenuItemView(const ResponsiveMenuItems &entry, bool enabled, MenuEntryHost &host,
                           QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_enabled(enabled)
    , m_host(host)
    , m_selectedLevel(0, [this] { update(); })
{
    setObjectName(QStringLiteral("menuEntry_") + entry.name);
    // The interfaces first: naming a widget while a reader listens already asks for its
    // interface, and the toolkit keeps the one it made then.
    MenuEntryAccessible::install();
    setAccessibleName(entry.label);
    // The height is fixed to sizeHint(), which depends on the section header and the metrics.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tracking delivers moves with no button held, so mouseMoveEvent can follow hover over the
    // row.
    setMouseTracking(true);
    if (entry.isGroup()) {
        // The top margin that leaves room for the section header is set in refresh(), not here.
        auto *layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        m_group = new MenuLeadingItem(entry, enabled, host, this);
        layout->addWidget(m_group);
    } else {
        // A leaf takes keyboard focus only while enabled; a group leaves focus to its
        // MenuLeadingItem.
        setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Jumps straight to the level without animating, so a new entry that is already selected
    // starts filled.
    m_selectedLevel.setValue(isSelected() ? 1 : 0);
    refresh();
}

bool MenuItemView::isSelected() const
{
    // A group never counts as selected itself; its highlight is tracked by MenuLeadingItem.
    return !m_entry.isGroup() && m_host.highlight().isSelected(m_entry);
}

double MenuItemView::sectionHeight() const
{
    if (m_entry.section.isEmpty())
        return 0;
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    double height = 1; // the divider shows at every width
    // For instance, a font height of 20 and an inset of 8 give 1 + 20 + 16 = 37.
    if (metrics.showsSectionTitle()) {
        const QFontMetricsF fm(PaintUtil::font(TextStyleRole::titleMedium));
        height += fm.height() + 2 * MenuEntryMetrics::sectionTitleVerticalInset;
    }
    return height;
}

void MenuItemView::refresh()
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    // At widths that draw nothing, the entry is hidden by the zero maximum height below, not by
    // visibility.
    setVisible(true);
    if (m_group) {
        // Rounded up so the group starts below the divider, then inset above and below by the
        // group inset.
        const int top = qCeil(sectionHeight());
        layout()->setContentsMargins(0, top + int(MenuEntryMetrics::groupVerticalInset), 0,
                                     int(MenuEntryMetrics::groupVerticalInset));
        m_group->refresh();
    }
    const double target = isSelected() ? 1 : 0;
    // Restarts only if the target changed, or if the animator is idle but resting away from it.
    // Repeated refreshes therefore do not restart a run already heading for the same level.
    if (m_selectedLevel.target() != target
        || (!m_selectedLevel.isRunning() && m_selectedLevel.value() != target))
        m_selectedLevel.animateTo(target, MenuEntryMetrics::colorAnimationMs);
    setMaximumHeight(metrics.drawsNothing() ? 0 : QWIDGETSIZE_MAX);
    updateGeometry();
    update();
}

QSize MenuItemView::sizeHint() const
{
    if (m_host.entryMetrics().drawsNothing())
        return QSize(0, 0);
    // For a group, the layout's hint: the MenuLeadingItem's hint plus the margins set in
    // refresh().
    if (m_group)
        return QWidget::sizeHint();
    // Asks for the full menu width even when the panel is narrower; the height is the section
    // header plus one row, rounded up.
    return QSize(int(MenuEntryMetrics::maxLayoutWidth),
                 qCeil(sectionHeight() + MenuEntryMetrics::leafRowHeight));
}

QRectF MenuItemView::sectionTitleRect() const
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    if (m_entry.section.isEmpty() || metrics.drawsNothing() || !metrics.showsSectionTitle())
        return {};
    const double start = MenuEntryMetrics::sectionTitleStartInset;
    // The title's height stops above the 1-pixel divider; the width is clamped at 0 so very narrow
    // widgets give an empty rectangle.
    return mirrored(QRectF(start, 0, std::max(0.0, width() - start), sectionHeight() - 1), width(),
                    layoutDirection() == Qt::RightToLeft);
}

QRectF MenuItemView::leafRowRect() const
{
    return mirrored(leafRowLtr(), width(), layoutDirection() == Qt::RightToLeft);
}

QRectF MenuItemView::leafRowLtr() const
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    // Groups have no leaf row, and nothing is laid out while the metrics draw nothing.
    if (m_group || metrics.drawsNothing())
        return {};
    const double start = metrics.startInset();
    const double w = std::max(0.0, width() - start - metrics.endInset());
    // The row starts right below the section header.
    return QRectF(start, sectionHeight(), w, MenuEntryMetrics::leafRowHeight);
}

QString MenuItemView::toolTipText() const
{
    if (m_group)
        return {};
    // The metrics decide, from the width and whether the entry is enabled, whether the label
    // appears as a tooltip.
    return m_host.entryMetrics().showsLeafTooltip(m_enabled) ? m_entry.label : QString();
}

bool MenuItemView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipText();
        // With no text, or with the pointer outside the row, any shown tip is hidden and the event
        // is consumed, so QWidget shows no tooltip of its own.
        if (text.isEmpty() || !leafRowRect().contains(help->pos())) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Beside the icon, 50 in from the panel's start.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const double x = rtl ? width() - MenuEntryMetrics::tooltipStartOffset
                             : MenuEntryMetrics::tooltipStartOffset;
        // Vertically at the row's centre.
        QToolTip::showText(mapToGlobal(QPoint(int(x), int(leafRowRect().center().y()))), text,
                           this);
        return true;
    }
    return QWidget::event(event);
}

void MenuItemView::paintEvent(QPaintEvent *)
{
    const MenuEntryMetrics metrics = m_host.entryMetrics();
    if (metrics.drawsNothing())
        return;
    const ThemeData &theme = Theme::current();
    const MenuEntryColors colors = MenuEntryColors::of(theme);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The header sits at the top of the widget; its last pixel row is the divider.
    if (!m_entry.section.isEmpty()) {
        const double dividerY = sectionHeight() - 1;
        if (metrics.showsSectionTitle()) {
            painter.setFont(PaintUtil::font(TextStyleRole::titleMedium));
            painter.setPen(theme.textTheme.style(TextStyleRole::titleMedium).color.toQColor());
            const QRectF title
                = mirrored(QRectF(MenuEntryMetrics::sectionTitleStartInset, 0,
                                  width() - MenuEntryMetrics::sectionTitleStartInset, dividerY),
                           width(), rtl);
            PaintUtil::drawText(painter, title,
                                Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                                m_entry.section);
        }
        // The divider spans the whole widget width, ignoring the row insets.
        painter.fillRect(QRectF(0, dividerY, width(), 1), theme.dividerColor.toQColor());
    }
    // The group's row and children are painted by MenuLeadingItem.
    if (m_group)
        return;

    const QRectF row = leafRowRect();
    const QPainterPath surface = Shape::roundedRect(row, MenuEntryMetrics::cornerRadius);
    painter.save();
    // The clip keeps the fill, state layer and the overlong label inside the rounded row.
    painter.setClipPath(surface);
    QColor fill = colors.selectedSurface;
    // The selected level runs from 0 to 1 and scales the surface alpha; for example, a surface
    // alpha of 1.0 halfway through the fade gives 0.5.
    fill.setAlphaF(fill.alphaF() * m_selectedLevel.value());
    Shape::fill(painter, surface, fill);
    // Icon and text colours switch at once, while the surface fades in or out.
    const bool selected = isSelected();
    const QColor iconColor = colors.iconColor(m_enabled, selected);
    const QColor textColor = colors.textColor(m_enabled, selected);
    // Hover, focus and press each weigh 1 or 0 in the state layer, drawn only on enabled entries.
    if (m_enabled && (m_hovered || m_pressed || hasFocus()))
        StateLayer::paint(painter, surface, textColor,
                          {m_hovered ? 1.0 : 0.0, hasFocus() ? 1.0 : 0.0, m_pressed ? 1.0 : 0.0});
    // The icon cell: R wide at the row's start; the whole row while the panel is a rail.
    const QRectF rowLtr = leafRowLtr();
    const double cell = metrics.isWide() ? metrics.railWidth : rowLtr.width();
    const QRectF iconCell
        = mirrored(QRectF(rowLtr.left(), rowLtr.top(), cell, rowLtr.height()), width(), rtl);
    // A 24-by-24 glyph centred in the icon cell.
    const QRectF glyph(iconCell.center().x() - 12, iconCell.center().y() - 12, 24, 24);
    MaterialIcon::paint(painter, glyph, m_entry.icon.name, iconColor, variantOf(m_entry.icon));
    if (metrics.showsLeafLabel()) {
        painter.setFont(PaintUtil::font(TextStyleRole::bodyLarge));
        painter.setPen(textColor);
        // Laid out at the full menu width and cut off by the row while the panel animates.
        const double labelStart = rowLtr.left() + metrics.railWidth;
        const QRectF label
            = mirrored(QRectF(labelStart, rowLtr.top(),
                              std::max(0.0, MenuEntryMetrics::maxLayoutWidth - labelStart - 12),
                              rowLtr.height()),
                       width(), rtl);
        PaintUtil::drawText(painter, label,
                            Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                            m_entry.label);
    }
    // Lifts the clip before the focus ring is drawn.
    painter.restore();
    QStyleOption option;
    option.initFrom(this);
    // The ring sits 2 inside the row with its radius reduced by 2, clamped at 0, so its corners
    // follow the row's.
    if (m_enabled && FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, row.adjusted(2, 2, -2, -2),
                         std::max(0.0, MenuEntryMetrics::cornerRadius - 2.0), row,
                         theme.colorScheme.secondary());
}

void MenuItemView::choose()
{
    // An entry without a destination type does nothing when chosen.
    if (const auto type = m_entry.type())
        m_host.chooseEntry(*type);
}

void MenuItemView::mousePressEvent(QMouseEvent *event)
{
    // Only a left press inside an enabled leaf's row starts a press; any other press goes to
    // QWidget.
    if (!m_group && m_enabled && event->button() == Qt::LeftButton
        && leafRowRect().contains(event->position())) {
        m_pressed = true;
        update();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MenuItemView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a press of our own is handed on unchanged.
    if (!m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    // Choosing needs the release to land inside the row too, so dragging off the row cancels the
    // click.
    if (leafRowRect().contains(event->position()))
        choose();
}

void MenuItemView::mouseMoveEvent(QMouseEvent *event)
{
    const bool hovered = !m_group && leafRowRect().contains(event->position());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        // The pointing cursor shows only over an enabled row.
        setCursor(hovered && m_enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void MenuItemView::leaveEvent(QEvent *event)
{
    // No move event arrives once the pointer has left, so hover is cleared here.
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void MenuItemView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Return, Enter and Space choose an enabled leaf; other keys, such as Tab, go to QWidget.
    if (!m_group && m_enabled
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        choose();
        return;
    }
    QWidget::keyPressEvent(event);
}
