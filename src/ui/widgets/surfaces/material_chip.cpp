/*
 * Paints and drives a chip button whose height, width and colours are all computed from the
 * current chip theme each time they are needed. sizeHint and paintEvent lay out the same sequence
 * from the start edge: start padding, an optional leading icon plus gap, the label, and finally
 * the delete icon at the end. Because of this the two must change together. Presses on the delete
 * icon are kept away from QAbstractButton by hitButton and the mouse handlers, so they emit
 * deleteRequested instead of clicking or toggling.
 */
#include "ui/widgets/surfaces/material_chip.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QtMath>

using namespace quillary;
using Metrics = SurfaceMetrics::MaterialChip;

namespace {

QFont labelFont(const ThemeData &theme)
{
    QFont f = PaintUtil::font(theme, TextStyleRole::labelLarge);
    // The chip theme's font size overrides the role's size. Rounding with a floor of 1 keeps
    // setPixelSize from getting zero, e.g. 0.4 rounds to 0 and becomes 1.
    f.setPixelSize(std::max(1, qRound(theme.chipTheme.fontSize)));
    return f;
}
} // namespace

MaterialChip::MaterialChip(Kind kind, const QString &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setText(text);
    setAccessibleName(text);
    // Only filter and choice chips keep a checked state; assist, input and suggestion chips just
    // click.
    setCheckable(kind == Kind::filter || kind == Kind::choice);
    if (isDeletable())
        CatalogueName::setDescription(this, QStringLiteral("a11y.surfaces.pressDeleteToRemove"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    InkController::attach(this);
    // A filter chip gains its check-mark slot when checked, so its width hint changes on each
    // toggle.
    connect(this, &QAbstractButton::toggled, this, [this] { updateGeometry(); });
}

void MaterialChip::setLeadingIcon(const QString &name)
{
    m_leadingIcon = name;
    updateGeometry();
    update();
}

bool MaterialChip::hasLeading() const
{
    // The leading slot is used for a named icon, or for a checked filter chip's check mark even
    // when no icon is named.
    return !m_leadingIcon.isEmpty() || (m_kind == Kind::filter && isChecked());
}

qreal MaterialChip::chipHeight() const
{
    const ThemeData &theme = Theme::current();
    const ChipThemeData &t = theme.chipTheme;
    // The content is the taller of the icon and one text line, and density then adjusts the padded
    // height.
    const qreal content = std::max(t.iconSize, t.fontSize * Metrics::lineHeight);
    return ComponentSize::withDensity(theme, content + t.padding.top + t.padding.bottom);
}

QSize MaterialChip::sizeHint() const
{
    const ThemeData &theme = Theme::current();
    const ChipThemeData &t = theme.chipTheme;
    qreal w = t.padding.start + t.padding.end
        + QFontMetricsF(labelFont(theme)).horizontalAdvance(text());
    if (hasLeading())
        w += t.iconSize + Metrics::gap;
    if (isDeletable())
        w += Metrics::gap + t.iconSize;
    const qreal h = chipHeight();
    // The extra 4 pixels cover the 2-pixel inset on each side that paintEvent and deleteIconRect
    // take off. The widget height is raised to the tap target, while the painted chip stays
    // chipHeight tall.
    return QSize(qCeil(w) + 4, qCeil(ComponentSize::tapTarget(theme, h)));
}

QRectF MaterialChip::deleteIconRect() const
{
    if (!isDeletable())
        return {};
    const ChipThemeData &t = Theme::current().chipTheme;
    // Uses the same 2-pixel side inset as paintEvent's chip rectangle with the full widget height,
    // so the icon centres vertically exactly as the painted chip does.
    const QRectF chip = QRectF(rect()).adjusted(2, 0, -2, 0);
    const qreal s = t.iconSize;
    const qreal y = chip.center().y() - s / 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The icon sits at the reading direction's end: left edge plus end padding in right-to-left,
    // otherwise right edge minus end padding and the icon size.
    return rtl ? QRectF(chip.left() + t.padding.end, y, s, s)
               : QRectF(chip.right() - t.padding.end - s, y, s, s);
}

bool MaterialChip::hitButton(const QPoint &pos) const
{
    // Points on the delete icon are not button hits, so a press or release there never clicks or
    // toggles the chip.
    return rect().contains(pos) && !deleteIconRect().contains(pos);
}

void MaterialChip::mousePressEvent(QMouseEvent *event)
{
    // A press on the delete icon is claimed here and never reaches QAbstractButton, so the chip
    // shows no pressed state for it.
    if (deleteIconRect().contains(event->position())) {
        m_deletePressed = true;
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void MaterialChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_deletePressed) {
        m_deletePressed = false;
        event->accept();
        // Deletion needs both press and release on the icon; a press there followed by a release
        // elsewhere deletes nothing.
        if (deleteIconRect().contains(event->position()))
            emit deleteRequested();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void MaterialChip::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace are consumed only on input chips; every other key, including the ones
    // that press or toggle the button, goes to QAbstractButton.
    if (isDeletable() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit deleteRequested();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void MaterialChip::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const ChipThemeData &t = theme.chipTheme;
    const bool enabled = isEnabled();
    const bool selected = isChecked();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal h = chipHeight();
    // The chip is chipHeight tall, centred vertically in the possibly taller tap-target widget and
    // inset 2 pixels on each side.
    const QRectF chip(2, (height() - h) / 2, width() - 4, h);
    // The radius is capped at half the height, so a large theme radius yields a pill shape instead
    // of overlapping corners.
    const qreal radius = std::min(t.radius, h / 2);
    const QPainterPath path = Shape::roundedRect(chip, radius);
    const QColor onSurface = theme.colorScheme.onSurface();

    // When checked, choice chips use the theme's secondary selected colour and every other kind
    // uses its selected colour.
    QColor background = selected
        ? QColor(m_kind == Kind::choice ? t.secondarySelectedColor : t.selectedColor)
        : QColor(t.backgroundColor);
    QColor label = selected ? QColor(t.selectedLabelColor) : QColor(t.labelColor);
    QColor border = selected ? QColor(Qt::transparent) : QColor(t.borderColor);
    QColor icon = selected ? label : QColor(theme.colorScheme.primary());
    QColor deleteIcon = t.deleteIconColor;
    // Disabled chips ignore the theme colours: onSurface at 12% for a selected fill or an
    // unselected border, and at 38% for the label and both icons.
    if (!enabled) {
        background = selected ? PaintUtil::withAlpha(onSurface, 0.12) : QColor(Qt::transparent);
        border = selected ? QColor(Qt::transparent) : PaintUtil::withAlpha(onSurface, 0.12);
        label = icon = deleteIcon = PaintUtil::withAlpha(onSurface, 0.38);
    }
    Shape::fill(painter, path, background);
    if (border.alpha() > 0)
        Shape::stroke(painter, chip, radius, theme.thinBorderWidth, border);
    QStyleOption option;
    option.initFrom(this);
    // The state layer and ink splashes are drawn only while enabled, tinted with the label colour.
    if (enabled) {
        StateLayer::paint(painter, path, label, InkController::levelsFor(this, &option));
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, path, label);
    }
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, chip, radius, QRectF(rect()), theme.colorScheme.secondary());

    // Content from the reading direction's start.
    qreal x = t.padding.start;
    // Hands out consecutive slots of width w from the start edge and advances x. In right-to-left
    // each slot is measured back from the chip's right edge.
    auto place = [&](qreal w) {
        const QRectF r(rtl ? chip.right() - x - w : chip.left() + x, chip.top(), w, chip.height());
        x += w;
        return r;
    };
    if (hasLeading()) {
        const QRectF slot = place(t.iconSize);
        const QRectF r(slot.left(), slot.center().y() - t.iconSize / 2, t.iconSize, t.iconSize);
        const QString name
            = m_kind == Kind::filter && selected ? QStringLiteral("check") : m_leadingIcon;
        MaterialIcon::paint(painter, r, name, icon);
        x += Metrics::gap;
    }
    painter.setFont(labelFont(theme));
    painter.setPen(label);
    const qreal textWidth = QFontMetricsF(painter.font()).horizontalAdvance(text());
    PaintUtil::drawText(painter, place(textWidth), Qt::AlignCenter, text());
    // The delete icon is positioned by deleteIconRect rather than place, so it stays pinned to the
    // end whatever the label width.
    if (isDeletable())
        MaterialIcon::paint(painter, deleteIconRect(), QStringLiteral("close"), deleteIcon);
}
