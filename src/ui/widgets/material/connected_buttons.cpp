/*
 * Implements a row of checkable buttons drawn as one shared outline. ConnectedButtons owns the
 * buttons in a horizontal layout with no spacing. Each ConnectedButton hands its size hint and
 * painting back to the row, which knows its index and whether it is an end. Clicks go through
 * pressed, which keeps exclusivity via setSelected, and an event filter on every button turns Left
 * and Right into focus moves that skip disabled buttons and wrap.
 */
#include "ui/widgets/material/connected_buttons.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/material_metrics.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

using namespace quillary;
using PaintUtil::withAlpha;
using Metrics = MaterialMetrics::ConnectedButtons;

namespace {

// Resolved colours and outline metrics for one button in one state.
struct RowLook
{
    QColor background;
    QColor foreground;
    QColor border;
    qreal borderWidth;
    qreal radius; // of the whole row's outline, for its height
};

// Segmented rows resolve their radius against the button height, while toggle rows use a fixed
// theme radius. When disabled, both kinds swap in the disabled foreground. A selected disabled
// button fills with onSurface at 12% alpha and an unselected one is transparent.
RowLook lookOf(ConnectedButtons::Kind kind, bool enabled, bool selected, qreal height)
{
    const ThemeData &theme = Theme::current();
    RowLook l;
    if (kind == ConnectedButtons::Kind::segmented) {
        const SegmentedButtonThemeData &t = theme.segmentedButtonTheme;
        l.background = selected ? t.selectedBackgroundColor : t.unselectedBackgroundColor;
        l.foreground = selected ? t.selectedForegroundColor : t.unselectedForegroundColor;
        l.border = enabled ? t.borderColor : t.disabledBorderColor;
        l.borderWidth = t.borderWidth;
        l.radius = t.radius.resolve(height);
        if (!enabled) {
            l.foreground = t.disabledForegroundColor;
            if (!selected)
                l.background = Qt::transparent;
            else
                l.background = withAlpha(theme.colorScheme.onSurface(), 0.12);
        }
    } else {
        const ToggleButtonsThemeData &t = theme.toggleButtonsTheme;
        l.background = selected ? t.fillColor.toQColor() : QColor(Qt::transparent);
        l.foreground = selected ? t.selectedColor : t.color;
        l.border
            = enabled ? (selected ? t.selectedBorderColor : t.borderColor) : t.disabledBorderColor;
        l.borderWidth = t.borderWidth;
        l.radius = t.radius;
        if (!enabled) {
            l.foreground = t.disabledColor;
            l.background = selected ? withAlpha(theme.colorScheme.onSurface(), 0.12)
                                    : QColor(Qt::transparent);
        }
    }
    return l;
}

} // namespace

ConnectedButton::ConnectedButton(ConnectedButtons *row, int index)
    : QAbstractButton(row)
    , m_row(row)
    , m_index(index)
{
    // Checkable so QAbstractButton flips the state on click; pressed then applies exclusivity.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    InkController::attach(this);
}

QSize ConnectedButton::sizeHint() const
{
    // The row computes the size from its kind, the theme and the button's text.
    return m_row->buttonSize(this);
}

void ConnectedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_row->paintButton(this, m_index, painter);
}

ConnectedButtons::ConnectedButtons(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // No margins or spacing, so neighbouring buttons touch and their outline parts join.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ConnectedButton *ConnectedButtons::addButton(const QString &text, const QIcon &icon)
{
    // The index equals the button's position in m_buttons and is captured for the click handler
    // and painting.
    const int index = int(m_buttons.size());
    auto *button = new ConnectedButton(this, index);
    button->setText(text);
    button->setIcon(icon);
    // An icon-only button gets no accessible name here.
    if (!text.isEmpty())
        button->setAccessibleName(text);
    connect(button, &ConnectedButton::clicked, this, [this, index] { pressed(index); });
    // The row filters each button's key presses for arrow navigation.
    button->installEventFilter(this);
    static_cast<QHBoxLayout *>(layout())->addWidget(button);
    m_buttons << button;
    for (ConnectedButton *b : m_buttons)
        b->update(); // the former last button loses its end
    return button;
}

void ConnectedButtons::setExclusive(bool exclusive)
{
    m_exclusive = exclusive;
}

QList<int> ConnectedButtons::selection() const
{
    QList<int> out;
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i)->isChecked())
            out << i;
    return out;
}

// Out-of-range indexes are ignored. In an exclusive row, selecting unchecks every button first.
// All buttons repaint because neighbours' looks depend on the state, and selectionChanged is
// emitted on every accepted call.
void ConnectedButtons::setSelected(int index, bool selected)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    if (selected && m_exclusive) {
        for (ConnectedButton *b : m_buttons)
            b->setChecked(false);
    }
    m_buttons.at(index)->setChecked(selected);
    for (ConnectedButton *b : m_buttons)
        b->update();
    emit selectionChanged();
}

void ConnectedButtons::pressed(int index)
{
    // QAbstractButton already toggled it; an exclusive row keeps exactly the pressed one.
    if (m_exclusive)
        setSelected(index, true);
    else
        emit selectionChanged();
}

// Tries up to n buttons after from in the step direction, wrapping both ways; if all are disabled,
// focus stays.
void ConnectedButtons::moveFocus(int from, int step)
{
    const int n = int(m_buttons.size());
    for (int i = 1; i <= n; ++i) {
        // The double modulo keeps the index non-negative for step -1. Example: n = 4, from = 0, i
        // = 1 gives ((0 - 1) % 4 + 4) % 4 = 3.
        ConnectedButton *b = m_buttons.at(((from + step * i) % n + n) % n);
        if (b->isEnabled()) {
            b->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool ConnectedButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // indexOf gives -1 for objects that are not buttons of this row, and their keys pass
        // through.
        const int index = int(m_buttons.indexOf(static_cast<ConnectedButton *>(watched)));
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (index >= 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            // In right-to-left layout Right moves backwards, so focus follows the visual order.
            const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
            moveFocus(index, forward ? 1 : -1);
            // Consumed so the button does not also act on the arrow key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Toggle buttons are one density-adjusted side high and at least as wide as minWidth plus the
// density offset. Segments measure their label in labelLarge plus padding on both sides.
QSize ConnectedButtons::buttonSize(const ConnectedButton *button) const
{
    const ThemeData &theme = Theme::current();
    if (m_kind == Kind::toggle) {
        const ToggleButtonsThemeData &t = theme.toggleButtonsTheme;
        const qreal side = ComponentSize::withDensity(theme, t.minHeight);
        return QSize(qCeil(std::max(t.minWidth + theme.visualDensity.horizontalOffset(), side)),
                     qCeil(side));
    }
    const QFontMetricsF fm(PaintUtil::font(theme, TextStyleRole::labelLarge));
    qreal w = 2 * Metrics::padding + fm.horizontalAdvance(button->text());
    // Room for the check of a selected segment (or the icon) so selecting does not resize.
    w += Metrics::icon + Metrics::gap;
    // At least 48 px wide, and 40 px high before density.
    return QSize(qCeil(std::max(w, 48.0)), qCeil(ComponentSize::withDensity(theme, 40)));
}

// Each button paints only its share of the row's outline, so the row reads as one shape.
void ConnectedButtons::paintButton(ConnectedButton *button, int index, QPainter &painter)
{
    const ThemeData &theme = Theme::current();
    const bool enabled = button->isEnabled();
    const bool selected = button->isChecked();
    const QRectF r(button->rect());
    const RowLook l = lookOf(m_kind, enabled, selected, r.height());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const bool first = index == 0;
    const bool last = index == m_buttons.size() - 1;
    // This button's part of the row's outline: round only the row's outer ends.
    const bool roundLeft = rtl ? last : first;
    const bool roundRight = rtl ? first : last;
    // The outline is inset by half the border only at the outer ends, top and bottom, so the
    // stroke stays inside the button.
    const qreal half = l.borderWidth / 2;
    const QRectF outline = r.adjusted(roundLeft ? half : 0, half, roundRight ? -half : 0, -half);
    // Capped at half the height, which gives at most a stadium end.
    const qreal radius = std::min(l.radius, outline.height() / 2);
    QPainterPath shape;
    {
        // A rounded rectangle wider than the button where an end is not rounded, clipped back.
        const QRectF wide
            = outline.adjusted(roundLeft ? 0 : -radius - 1, 0, roundRight ? 0 : radius + 1, 0);
        // Example: a middle button's rectangle extends radius + 1 past both sides, so its rounded
        // corners fall outside r and clipping leaves straight edges.
        QPainterPath full;
        full.addRoundedRect(wide, radius, radius);
        QPainterPath clip;
        clip.addRect(r);
        shape = full.intersected(clip);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, l.background);
    // State layers and ink splashes are drawn only for enabled buttons.
    if (enabled) {
        QStyleOption option;
        option.initFrom(button);
        StateLayer::paint(painter, shape, l.foreground, InkController::levelsFor(button, &option));
        if (const InkController *ink = InkController::of(button))
            ink->paintSplashes(painter, shape, l.foreground);
    }
    // Skipped for a zero width or a fully transparent border colour.
    if (l.borderWidth > 0 && l.border.alpha() > 0) {
        QPainterPath full;
        const QRectF wide
            = outline.adjusted(roundLeft ? 0 : -radius - 1, 0, roundRight ? 0 : radius + 1, 0);
        full.addRoundedRect(wide, radius, radius);
        painter.save();
        // Clipping to r trims the widened outline the same way the fill was trimmed.
        painter.setClipRect(r);
        painter.setPen(QPen(l.border, l.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(full);
        // The divider before this button (between it and its neighbour on the start side).
        if (!first) {
            // Each divider is drawn once, by the button after it, half a border in from its start
            // edge.
            const qreal x = rtl ? r.right() - half : r.left() + half;
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        painter.restore();
    }
    QStyleOption option;
    option.initFrom(button);
    // The ring is inset 3 px with its radius reduced to match, never below 0.
    if (FocusRing::isVisible(&option, button))
        FocusRing::paint(painter, r.adjusted(3, 3, -3, -3), std::max(0.0, radius - 3), r,
                         theme.colorScheme.secondary());

    // Content: toggle buttons show their icon; segments show a check when selected, then text.
    if (m_kind == Kind::toggle) {
        // Toggle buttons show only their icon, centred; the function returns before any text.
        const QRectF icon(r.center().x() - Metrics::toggleIcon / 2.0,
                          r.center().y() - Metrics::toggleIcon / 2.0, Metrics::toggleIcon,
                          Metrics::toggleIcon);
        PaintUtil::drawIcon(painter, icon, button->icon(), l.foreground, enabled);
        return;
    }
    const QFont font = PaintUtil::font(theme, TextStyleRole::labelLarge);
    const QFontMetricsF fm(font);
    // A selected segment shows a check in place of its icon; an unselected one shows its icon if
    // it has one.
    const bool glyph = selected || !button->icon().isNull();
    const qreal textWidth = fm.horizontalAdvance(button->text());
    // Glyph, gap and text are centred together as one block.
    const qreal content = textWidth + (glyph ? Metrics::icon + Metrics::gap : 0);
    qreal x = r.center().x() - content / 2;
    // Advances x left to right; in right-to-left layout each item is mirrored across the button,
    // so the glyph lands right of the text. Example: r from 0 to 99, x = 10, width 18 gives left =
    // 0 + 99 - 10 - 18 = 71.
    auto place = [&](qreal width) {
        const qreal left = rtl ? r.left() + r.right() - x - width : x;
        x += width;
        return left;
    };
    if (glyph) {
        const qreal left = place(Metrics::icon);
        const QRectF icon(left, r.center().y() - Metrics::icon / 2.0, Metrics::icon, Metrics::icon);
        if (selected)
            MaterialIcon::paint(painter, icon, QStringLiteral("check"), l.foreground);
        else
            PaintUtil::drawIcon(painter, icon, button->icon(), l.foreground, enabled);
        place(Metrics::gap);
    }
    const qreal left = place(textWidth);
    painter.setFont(font);
    painter.setPen(l.foreground);
    PaintUtil::drawText(painter, QRectF(left, r.top(), textWidth + 1, r.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, button->text());
}
