/*
 * Lays out and paints a list row as a button. The row has optional leading and trailing parts,
 * each a painted icon or a child widget, around a title and subtitle block. tileHeight sets the
 * height from the line count and the list tile theme. leadingRect, trailingRect and titleRect
 * share sideTop and fromStart, so painted icons, placed child widgets and the text all mirror
 * together in right-to-left. placeWidgets has to run whenever these rects can move: on resize, on
 * theme, style or direction changes, and when a widget is set. setControl turns the row into a
 * single accessible check box or radio button whose state mirrors an embedded control.
 */
#include "ui/widgets/surfaces/material_list_tile.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QtMath>
#include <cmath>

using namespace quillary;
using Metrics = SurfaceMetrics::MaterialListTile;

namespace {

TextStyleRole titleRole(const ListTileThemeData &t)
{
    return t.style == ListTileStyle::drawer ? TextStyleRole::labelLarge : TextStyleRole::bodyLarge;
}

qreal lineHeight(const ThemeData &theme, TextStyleRole role)
{
    const TextStyle &s = theme.textTheme.style(role);
    // The font size is multiplied by the style's height factor, which is never taken below 1, then
    // rounded up: 16 × 1.5 gives 24, and a factor of 0.8 still gives 16.
    return std::ceil(s.fontSize * std::max(1.0, s.height));
}

} // namespace

MaterialListTile::MaterialListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : QAbstractButton(parent)
    , m_subtitle(subtitle)
{
    // The role first: setting the text already asks for the accessible interface.
    AccessibleState::setRole(this, QAccessible::ListItem);
    setText(title);
    setAccessibleDescription(subtitle);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    InkController::attach(this);
    // Theme changes can resize the tile's side parts, so their geometry is recomputed. With this
    // as the context, the connection ends when the tile is destroyed.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &MaterialListTile::placeWidgets);
}

void MaterialListTile::setSubtitle(const QString &subtitle)
{
    // An unchanged subtitle returns early, skipping the geometry and repaint requests.
    if (subtitle == m_subtitle)
        return;
    m_subtitle = subtitle;
    setAccessibleDescription(subtitle);
    updateGeometry();
    update();
}

void MaterialListTile::setLeadingIcon(const QString &name)
{
    m_leadingIcon = name;
    update();
}

void MaterialListTile::setTrailingIcon(const QString &name)
{
    m_trailingIcon = name;
    update();
}

void MaterialListTile::setLeadingWidget(QWidget *widget)
{
    // The tile deletes any previous leading widget, then reparents and shows the new one; passing
    // null only removes the old one.
    delete m_leadingWidget;
    m_leadingWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
    placeWidgets();
}

void MaterialListTile::setTrailingWidget(QWidget *widget)
{
    delete m_trailingWidget;
    m_trailingWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
    placeWidgets();
}

void MaterialListTile::setControl(QAbstractButton *control)
{
    // control must be non-null, since it is used straight away.
    m_control = control;
    // The tile takes the focus and the presses; the control shows the state. Whatever would
    // give the control the focus (assistive technology, a focus request) gives it to the tile.
    control->setFocusPolicy(Qt::NoFocus);
    control->setFocusProxy(this);
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(text());
    // A reader meets the control once: the tile is the check box, radio button or switch (named
    // by its title, with the control's state and a toggle action) and the control is left out.
    AccessibleState::setRole(this,
                             qobject_cast<QRadioButton *>(control) ? QAccessible::RadioButton
                                                                   : QAccessible::CheckBox);
    AccessibleState::setPresentedByParent(control);
    setTrailingWidget(control);
    // Clicks on the tile are forwarded as clicks on the control, so the control does the toggling
    // and its own signals fire as usual.
    connect(this, &QAbstractButton::clicked, control, [control] { control->click(); });
    // Both toggled and the check box's stateChanged feed syncControlState, so a tristate box's
    // partial state also reaches the tile.
    connect(control, &QAbstractButton::toggled, this, &MaterialListTile::syncControlState);
    if (auto *box = qobject_cast<QCheckBox *>(control))
        connect(box, &QCheckBox::stateChanged, this, &MaterialListTile::syncControlState);
    // The first sync gives the tile the control's current state before any change happens.
    syncControlState();
}

void MaterialListTile::syncControlState()
{
    // Check boxes report their full three-state value, while other controls are mapped from
    // isChecked to checked or unchecked.
    if (auto *box = qobject_cast<QCheckBox *>(m_control))
        AccessibleState::setCheckState(this, box->checkState());
    else if (m_control)
        AccessibleState::setCheckState(this, m_control->isChecked() ? Qt::Checked : Qt::Unchecked);
}

void MaterialListTile::setSelected(bool selected)
{
    m_selected = selected;
    AccessibleState::setSelected(this, selected);
    update();
}

qreal MaterialListTile::tileHeight() const
{
    const ThemeData &theme = Theme::current();
    const ListTileThemeData &t = theme.listTileTheme;
    const bool twoLine = !m_subtitle.isEmpty() && !isThreeLine();
    // The baseline heights are 56 for one line, 72 with a subtitle and 88 for three lines, before
    // any density adjustment.
    const qreal base = isThreeLine() ? 88 : twoLine ? 72 : 56;
    qreal text = lineHeight(theme, titleRole(t));
    if (!m_subtitle.isEmpty())
        text += lineHeight(theme, TextStyleRole::bodyMedium) * (isThreeLine() ? 2 : 1);
    // The taller of the density-adjusted baseline and the text plus its minimum vertical padding
    // wins. E.g. a 24 title, a 20 subtitle and a padding of 8 give 60, so a 72 baseline that
    // density leaves unchanged is used.
    const qreal content
        = std::max(ComponentSize::withDensity(theme, base), text + 2 * t.minVerticalPadding);
    return content + t.contentPadding.top + t.contentPadding.bottom;
}

qreal MaterialListTile::leadingWidth() const
{
    const qreal w = m_leadingWidget ? m_leadingWidget->sizeHint().width()
        : !m_leadingIcon.isEmpty()  ? Metrics::iconSize
                                    : 0;
    // Any present leading part is widened to the theme's minimum leading width. An absent one
    // takes no space, and sizeHint and titleRect then skip its gap as well.
    return w > 0 ? std::max(w, Theme::current().listTileTheme.minLeadingWidth) : 0;
}

qreal MaterialListTile::trailingWidth() const
{
    // Unlike the leading side, the trailing side has no minimum width.
    return m_trailingWidget         ? m_trailingWidget->sizeHint().width()
        : !m_trailingIcon.isEmpty() ? Metrics::iconSize
                                    : 0;
}

QSize MaterialListTile::sizeHint() const
{
    const ListTileThemeData &t = Theme::current().listTileTheme;
    const QFontMetricsF fm(PaintUtil::font(titleRole(t)));
    qreal w = t.contentPadding.start + t.contentPadding.end + fm.horizontalAdvance(text());
    // A horizontal title gap is added only for sides that are present.
    if (leadingWidth() > 0)
        w += leadingWidth() + t.horizontalTitleGap;
    if (trailingWidth() > 0)
        w += trailingWidth() + t.horizontalTitleGap;
    return QSize(qCeil(w), qCeil(tileHeight()));
}

QSize MaterialListTile::minimumSizeHint() const
{
    // A width of 0 lets layouts squeeze the tile, and paintEvent elides the title to fit; the
    // height never goes below tileHeight.
    return QSize(0, qCeil(tileHeight()));
}

qreal MaterialListTile::sideTop(qreal h) const
{
    const ListTileThemeData &t = Theme::current().listTileTheme;
    const qreal top = t.contentPadding.top;
    const qreal inner = height() - top - t.contentPadding.bottom;
    const qreal centred = top + (inner - h) / 2;
    const qreal atTop = top + t.minVerticalPadding;
    // Places a side part of height h by the theme's title alignment. It is either centred in the
    // area inside the content padding or pinned minVerticalPadding from that area's top or bottom.
    // E.g. a height of 72 with no padding and h of 24 centres at 24.
    switch (t.titleAlignment) {
    case ListTileTitleAlignment::threeLine:
        return isThreeLine() ? atTop : centred;
    case ListTileTitleAlignment::titleHeight:
        // Only tiles taller than 72 inside the padding pin the part 16 below the top, so shorter
        // tiles stay centred.
        return inner > 72 ? top + 16 : centred;
    case ListTileTitleAlignment::top:
        return atTop;
    case ListTileTitleAlignment::center:
        return centred;
    case ListTileTitleAlignment::bottom:
        return top + inner - t.minVerticalPadding - h;
    }
    // Reached only if titleAlignment holds a value outside the listed cases.
    return centred;
}

namespace {
// A rectangle `x` from the start edge of `width`, mirrored right-to-left.
QRectF fromStart(bool rtl, qreal width, qreal x, qreal top, qreal w, qreal h)
{
    // E.g. width 300, x 16, w 24: left-to-right gives a left edge of 16, and right-to-left gives
    // 300 − 16 − 24 = 260.
    return QRectF(rtl ? width - x - w : x, top, w, h);
}
} // namespace

QRectF MaterialListTile::leadingRect() const
{
    const qreal w = leadingWidth();
    if (w <= 0)
        return {};
    // Widgets keep their hinted height and icons are a fixed square, although the width may be
    // widened to the minimum leading width.
    const qreal h = m_leadingWidget ? m_leadingWidget->sizeHint().height() : Metrics::iconSize;
    return fromStart(layoutDirection() == Qt::RightToLeft, width(),
                     Theme::current().listTileTheme.contentPadding.start, sideTop(h), w, h);
}

QRectF MaterialListTile::trailingRect() const
{
    const qreal w = trailingWidth();
    if (w <= 0)
        return {};
    const qreal h = m_trailingWidget ? m_trailingWidget->sizeHint().height() : Metrics::iconSize;
    // The trailing x is measured from the start edge, so fromStart mirrors it the same way as the
    // leading part.
    const qreal x = width() - Theme::current().listTileTheme.contentPadding.end - w;
    return fromStart(layoutDirection() == Qt::RightToLeft, width(), x, sideTop(h), w, h);
}

QRectF MaterialListTile::titleRect() const
{
    const ListTileThemeData &t = Theme::current().listTileTheme;
    qreal start = t.contentPadding.start;
    if (leadingWidth() > 0)
        start += leadingWidth() + t.horizontalTitleGap;
    qreal end = t.contentPadding.end;
    if (trailingWidth() > 0)
        end += trailingWidth() + t.horizontalTitleGap;
    const qreal top = t.contentPadding.top;
    const qreal h = height() - top - t.contentPadding.bottom;
    // The width is clamped at 0, so a narrow tile gets an empty title area rather than a negative
    // one.
    return fromStart(layoutDirection() == Qt::RightToLeft, width(), start, top,
                     std::max<qreal>(0, width() - start - end), h);
}

void MaterialListTile::placeWidgets()
{
    // toAlignedRect rounds outward to whole pixels for the child widget geometry.
    if (m_leadingWidget)
        m_leadingWidget->setGeometry(leadingRect().toAlignedRect());
    if (m_trailingWidget)
        m_trailingWidget->setGeometry(trailingRect().toAlignedRect());
    update();
}

void MaterialListTile::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    placeWidgets();
}

void MaterialListTile::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Style and layout-direction changes move the side rects, so the child widgets are placed
    // again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange)
        placeWidgets();
}

QColor MaterialListTile::iconColor() const
{
    const ThemeData &theme = Theme::current();
    if (!isEnabled())
        return PaintUtil::withAlpha(theme.colorScheme.onSurface(), 0.38);
    // Enabled icons take the selected colour while the tile is selected and the theme's icon
    // colour otherwise; disabled icons use onSurface at 38%.
    return m_selected ? theme.listTileTheme.selectedColor : theme.listTileTheme.iconColor;
}

void MaterialListTile::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const ListTileThemeData &t = theme.listTileTheme;
    const bool enabled = isEnabled();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    painter.fillRect(r, m_selected ? t.selectedTileColor : t.tileColor);

    const QColor disabled = PaintUtil::withAlpha(theme.colorScheme.onSurface(), 0.38);
    // Disabled text uses onSurface at 38%, selected text the selected colour, and otherwise the
    // title uses the text colour and the subtitle onSurfaceVariant.
    const QColor titleColor = !enabled ? disabled
        : m_selected                   ? QColor(t.selectedColor)
                                       : QColor(t.textColor);
    const QColor subtitleColor = !enabled ? disabled
        : m_selected                      ? QColor(t.selectedColor)
                                          : QColor(theme.colorScheme.onSurfaceVariant());
    QStyleOption option;
    option.initFrom(this);
    // The state layer and ink cover the whole rectangle, tinted with the title colour, only while
    // enabled.
    if (enabled) {
        QPainterPath shape;
        shape.addRect(r);
        StateLayer::paint(painter, shape, titleColor, InkController::levelsFor(this, &option));
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, shape, titleColor);
    }
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, r.adjusted(4, 4, -4, -4), 4, r, theme.colorScheme.secondary());

    const QColor icon = iconColor();
    if (!m_leadingWidget && !m_leadingIcon.isEmpty()) {
        const QRectF l = leadingRect();
        // The leading rect can be wider than the icon because of the minimum leading width, so the
        // icon is pinned to its start side, which is the right edge in right-to-left.
        MaterialIcon::paint(painter,
                            QRectF(rtl ? l.right() - Metrics::iconSize : l.left(), l.top(),
                                   Metrics::iconSize, Metrics::iconSize),
                            m_leadingIcon, icon);
    }
    // The trailing rect is exactly the icon's size, so the icon fills it directly.
    if (!m_trailingWidget && !m_trailingIcon.isEmpty())
        MaterialIcon::paint(painter, trailingRect(), m_trailingIcon, icon);

    // Title and subtitle, centred as a block (three-line tiles start at the top).
    const QRectF area = titleRect();
    const qreal titleHeight = lineHeight(theme, titleRole(t));
    const qreal subHeight = m_subtitle.isEmpty()
        ? 0
        : lineHeight(theme, TextStyleRole::bodyMedium) * (isThreeLine() ? 2 : 1);
    const qreal block = titleHeight + subHeight;
    // Three-line tiles start the block minVerticalPadding below the area's top, while others
    // centre it, e.g. a 72 area and a 44 block give an offset of 14.
    const qreal top = isThreeLine() ? area.top() + t.minVerticalPadding
                                    : area.top() + (area.height() - block) / 2;
    const int align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    painter.setFont(PaintUtil::font(theme, titleRole(t)));
    painter.setPen(titleColor);
    const QFontMetricsF fm(painter.font());
    // The title is elided at the right to fit its one line, while the subtitle is drawn unelided
    // and top-aligned in its one- or two-line slot.
    PaintUtil::drawText(painter, QRectF(area.left(), top, area.width(), titleHeight), align,
                        fm.elidedText(text(), Qt::ElideRight, area.width()));
    if (!m_subtitle.isEmpty()) {
        painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyMedium));
        painter.setPen(subtitleColor);
        PaintUtil::drawText(painter,
                            QRectF(area.left(), top + titleHeight, area.width(), subHeight),
                            (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, m_subtitle);
    }
}
