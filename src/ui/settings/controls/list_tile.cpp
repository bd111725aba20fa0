/*
 * A settings row widget. The horizontal m_row holds the leading widget, a stretching column with
 * title and subtitle, and the trailing widget. Every slot is filled through replace, which deletes
 * the widget it displaces and reparents the new one. applyTheme derives the margins, the title gap
 * and the minimum height from the list tile theme and the row's own padding and dense settings. It
 * runs on theme changes, subtitle changes, padding or dense changes and layout direction changes.
 * Setting an onTap makes the row focusable with a pointer cursor and enables its state layer. A
 * left press released inside the row, or Space, Return or Enter, calls tap, which only fires while
 * enabled.
 */
#include "ui/settings/controls/list_tile.h"

#include "ui/settings/controls/list_tile_accessible.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {
// Row heights of one- and two-line rows, normal and dense.
constexpr int kOneLine = 56;
constexpr int kTwoLine = 72;
constexpr int kDenseOneLine = 48;
constexpr int kDenseTwoLine = 64;
} // namespace

ListTile::ListTile(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_texts(new QVBoxLayout())
{
    ListTileAccessible::install();
    m_texts->setContentsMargins(0, 0, 0, 0);
    m_texts->setSpacing(0);
    // Stretch 1 lets the text column take the spare width, pushing the trailing widget to the far
    // edge.
    m_row->addLayout(m_texts, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ListTile::applyTheme);
    applyTheme();
}

void ListTile::replace(QWidget *&slot, QWidget *widget, QBoxLayout *layout, int index)
{
    // Setting the same widget again is a no-op, so it is not deleted and then reinserted.
    if (slot == widget)
        return;
    // The displaced widget is destroyed, so callers must not keep pointers to it. Passing null
    // just clears the slot.
    delete slot;
    slot = widget;
    if (widget) {
        widget->setParent(this);
        layout->insertWidget(index, widget);
        widget->show();
    }
}

void ListTile::setLeading(QWidget *widget)
{
    replace(m_leading, widget, m_row, 0);
}

void ListTile::setTitle(QWidget *widget)
{
    replace(m_title, widget, m_texts, 0);
}

void ListTile::setSubtitle(QWidget *widget)
{
    // The subtitle goes below the title when one exists, otherwise at the top of the column.
    replace(m_subtitle, widget, m_texts, m_title ? 1 : 0);
    // Re-run because the minimum height depends on whether a subtitle is present.
    applyTheme();
}

void ListTile::setTrailing(QWidget *widget)
{
    // Appended last, after the text column.
    replace(m_trailing, widget, m_row, m_row->count());
    if (widget)
        m_row->setAlignment(widget, Qt::AlignVCenter);
}

void ListTile::setContentPadding(std::optional<EdgePadding> padding)
{
    if (m_padding == padding)
        return;
    m_padding = padding;
    applyTheme();
}

void ListTile::setDense(std::optional<bool> dense)
{
    if (m_dense == dense)
        return;
    m_dense = dense;
    applyTheme();
}

void ListTile::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    // A row with no tap action takes no keyboard focus and shows the arrow cursor.
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ListTile::tap()
{
    if (isEnabled() && m_onTap)
        m_onTap();
}

void ListTile::applyTheme()
{
    const ThemeData &theme = Theme::current();
    const ListTileThemeData &t = theme.listTileTheme;
    EdgePadding p;
    // Padding comes from the explicit value first, then the themed one, then a default of 16 on
    // one horizontal side and 24 in Material 3 (16 in Material 2) on the other.
    if (m_padding)
        p = *m_padding;
    else if (t.contentPaddingIsThemed)
        p = t.contentPadding;
    else
        p = EdgePadding {16, 0, theme.useMaterial3 ? 24.0 : 16.0, 0};
    // minVerticalPadding is added on top of the padding. For example, a top padding of 0 with a
    // vertical value of 4 gives a top margin of 4.
    const int vertical = qRound(t.minVerticalPadding);
    const QMarginsF m = p.toMargins(layoutDirection() == Qt::RightToLeft);
    const QMargins margins(qRound(m.left()), qRound(m.top()) + vertical, qRound(m.right()),
                           qRound(m.bottom()) + vertical);
    // Values are compared before setting so an unchanged theme does not cause a relayout.
    if (m_row->contentsMargins() != margins)
        m_row->setContentsMargins(margins);
    const int gap = qRound(t.horizontalTitleGap);
    if (m_row->spacing() != gap)
        m_row->setSpacing(gap);
    const bool twoLine = m_subtitle != nullptr;
    // For example, a non-dense row with a subtitle gets a minimum height of 72, and a dense row
    // with none gets 48.
    const int h
        = isDense() ? (twoLine ? kDenseTwoLine : kDenseOneLine) : (twoLine ? kTwoLine : kOneLine);
    if (minimumHeight() != h)
        setMinimumHeight(h);
}

void ListTile::paintEvent(QPaintEvent *)
{
    // Nothing is painted unless the row is tappable, enabled and hovered, pressed or focused.
    if (!m_onTap || !isEnabled() || (!m_hovered && !m_pressed && !hasFocus()))
        return;
    QPainter painter(this);
    QPainterPath path;
    path.addRect(QRectF(rect()));
    StateLayerLevels levels;
    levels.hovered = m_hovered ? 1 : 0;
    levels.pressed = m_pressed ? 1 : 0;
    // Focus is left out while pressed so the two layers do not stack.
    levels.focused = hasFocus() && !m_pressed ? 1 : 0;
    StateLayer::paint(painter, path, Theme::current().colorScheme.onSurface(), levels);
}

void ListTile::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on a tappable, enabled row is captured; anything else goes to the base
    // class.
    if (event->button() == Qt::LeftButton && m_onTap && isEnabled()) {
        m_pressed = true;
        update();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ListTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update();
        // Releasing outside the row cancels the tap.
        if (rect().contains(event->position().toPoint()))
            tap();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ListTile::keyPressEvent(QKeyEvent *event)
{
    if (m_onTap
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter)) {
        // The key is consumed whenever a tap action exists, but tap itself does nothing while
        // disabled.
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ListTile::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ListTile::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Leaving clears the pressed state, so a release after the pointer left is not treated as a
    // tap.
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void ListTile::changeEvent(QEvent *event)
{
    // Margins depend on layout direction, so they are recomputed when it changes.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyTheme();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
