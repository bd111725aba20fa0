/*
 * Builds an expandable row: a ListTile on top and a SizeReveal below holding the caller's child,
 * stacked with no margins or spacing. A tap on the tile and a click on its trailing chevron both
 * call toggle. Toggle flips the open flag, turns the chevron, grows or shrinks the reveal area and
 * reports the expanded state to assistive technology.
 */
#include "ui/settings/controls/list_tile_expand.h"

#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/size_reveal.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {
// The 32-size chevron that turns half a turn as the row opens.
class ExpandIndicator : public QAbstractButton
{
public:
    // The animator starts at 0 (closed) and repaints on each step; its value is the fraction of
    // the half turn already made.
    ExpandIndicator()
        : m_turn(0.0, [this] { update(); })
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The chevron never takes keyboard focus itself; the row does.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        CatalogueName::setName(this, QStringLiteral("a11y.settings.expand"));
    }
    void setOpen(bool open) { m_turn.animateTo(open ? 1.0 : 0.0, SizeReveal::kDurationMs); }
    QSize sizeHint() const override { return QSize(32, 32); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(rect().center() + QPointF(0.5, 0.5));
        // Value 0 draws the chevron as is and value 1 turns it 180 degrees; for example, 0.5
        // midway draws it on its side.
        painter.rotate(180.0 * m_turn.value());
        const QColor color = isEnabled()
            ? Theme::current().colorScheme.onSurfaceVariant().toQColor()
            : PaintUtil::withAlpha(Theme::current().colorScheme.onSurface(), 0.38);
        // Drawn in a 32-unit square around the translated origin, so it turns about its own
        // middle.
        MaterialIcon::paint(painter, QRectF(-16, -16, 32, 32), QStringLiteral("expand_more"),
                            color);
    }

private:
    ValueAnimator m_turn;
};
} // namespace

ListTileExpand::ListTileExpand(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_tile(new ListTile(this))
    , m_reveal(new SizeReveal(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tile);
    column->addWidget(m_reveal);
    m_tile->setTitle(
        new TileText(QStringLiteral("Test the adaptive response"), TextStyleRole::bodyLarge,
                     [](const ThemeData &t) { return t.listTileTheme.textColor.toQColor(); }));
    auto *indicator = new ExpandIndicator();
    m_tile->setTrailing(indicator);
    // The row is the keyboard's stop for both: focus meant for the indicator goes to the row.
    indicator->setFocusProxy(m_tile);
    m_tile->setOnTap([this] { toggle(); });
    connect(indicator, &QAbstractButton::clicked, this, [this] { toggle(); });
    m_reveal->setChild(child);
    // Reports the starting collapsed state before any toggle happens.
    AccessibleState::setExpanded(m_tile, false);
}

void ListTileExpand::toggle()
{
    // Focus moves to the row first, so a click on the focusless indicator still leaves keyboard
    // focus on the row.
    m_tile->setFocus(Qt::MouseFocusReason);
    m_open = !m_open;
    // Relies on the trailing slot still holding the ExpandIndicator set in the constructor.
    static_cast<ExpandIndicator *>(m_tile->trailing())->setOpen(m_open);
    // Animates only while this widget is visible; a hidden row snaps to the new state.
    m_reveal->setShown(m_open, isVisible());
    // Reported with a state change event, so that a reader says "expanded" or "collapsed".
    AccessibleState::setExpanded(m_tile, m_open);
}
