/*
 * Lays out and paints the search view. The back button, query field and one NavigationItem per
 * suggestion are children positioned by layoutChildren(), while the surface, divider, history
 * icons and row texts are painted. Back and Escape emit closeRequested(), clicking a row emits
 * suggestionChosen() with its text, and an event filter links Down and Up between the field and
 * the first row. setSuggestions() must be called again to change the rows, since it rebuilds them
 * all.
 */
#include "ui/widgets/navigation/search_view.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/navigation_metrics.h"
#include "ui/widgets/navigation/theme_follower.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using namespace quillary;
using Metrics = NavigationMetrics::SearchView;

SearchView::SearchView(const QString &hint, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_back = new BarIconButton(
        QStringLiteral("arrow_back"), QStringLiteral("Back"),
        [](const ThemeData &t) { return t.colorScheme.onSurface().toQColor(); }, this);
    // The view does not hide itself; the owner reacts to closeRequested().
    connect(m_back, &BarIconButton::clicked, this, &SearchView::closeRequested);
    m_edit->setProperty("materialBare", true);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    m_edit->installEventFilter(this);
    // The header height comes from the theme, so a theme change also needs a new layout, not just
    // new colours.
    ThemeFollower::attach(this, [this] {
        applyTheme();
        layoutChildren();
    });
    applyTheme();
}

void SearchView::setSuggestions(const QStringList &suggestions)
{
    // Every call deletes all previous rows; an empty list leaves only the header and divider.
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const QString &text : suggestions) {
        auto *row = new NavigationItem(QAccessible::ListItem, Qt::Vertical, this);
        row->setCheckable(false);
        row->setText(text);
        // The text is captured by value, so each row reports its own suggestion.
        connect(row, &NavigationItem::clicked, this, [this, text] { emit suggestionChosen(text); });
        // Rows are created after the view may already be visible, and a child added then stays
        // hidden until shown.
        row->show();
        // Only the first row needs the filter, for Up back to the field; the field's filter
        // handles Down.
        if (m_rows.isEmpty())
            row->installEventFilter(this);
        m_rows.append(row);
    }
    // sizeHint() grows with the row count, so the parent layout must be told before the rows are
    // placed.
    updateGeometry();
    layoutChildren();
    update();
}

qreal SearchView::headerHeight() const
{
    return Theme::current().searchViewTheme.headerHeight;
}

QSize SearchView::sizeHint() const
{
    // Header, 1-pixel divider, rows, and 8 pixels split as a 4-pixel gap above and below the rows;
    // a 56 header with three 48 rows gives 209, plus 16 shadow room, 225.
    const qreal h = headerHeight() + 1 + m_rows.size() * Metrics::rowHeight + 8;
    return QSize(360, qCeil(h) + 2 * kShadowRoom);
}

QSize SearchView::minimumSizeHint() const
{
    return QSize(160, sizeHint().height());
}

QRectF SearchView::viewRect() const
{
    // Same insets as the search bar: 2 pixels higher than centred, leaving more shadow room below.
    return QRectF(rect()).adjusted(kShadowRoom, kShadowRoom - 2, -kShadowRoom, -kShadowRoom - 2);
}

void SearchView::applyTheme()
{
    const ThemeData &theme = Theme::current();
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Text, theme.colorScheme.onSurface());
    p.setColor(QPalette::PlaceholderText, theme.colorScheme.onSurfaceVariant());
    p.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(p);
    m_edit->setFont(PaintUtil::font(TextStyleRole::bodyLarge));
}

void SearchView::layoutChildren()
{
    const QRectF view = viewRect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Latin text would align by its own direction: follow the layout's instead.
    m_edit->setAlignment(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)
                         | Qt::AlignAbsolute);
    const auto mirror = [&](QRectF r) {
        if (rtl)
            r.moveLeft(width() - r.right());
        return r.toRect();
    };
    // The back button is 4 pixels in from the leading edge and centred in the header; the field
    // starts 8 pixels past it and leaves Metrics::padding at the trailing end.
    const qreal header = headerHeight();
    const QSize b = m_back->sizeHint();
    m_back->setGeometry(mirror(
        QRectF(view.left() + 4, view.top() + (header - b.height()) / 2, b.width(), b.height())));
    m_edit->setGeometry(mirror(QRectF(view.left() + 4 + b.width() + 8, view.top(),
                                      view.width() - b.width() - 12 - Metrics::padding, header)));
    // Rows start after the header, the 1-pixel divider painted at its bottom, and a 4-pixel gap.
    qreal y = view.top() + header + 1 + 4;
    for (NavigationItem *row : m_rows) {
        row->setGeometry(mirror(QRectF(view.left(), y, view.width(), Metrics::rowHeight)));
        y += Metrics::rowHeight;
    }
}

void SearchView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void SearchView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutChildren();
}

void SearchView::keyPressEvent(QKeyEvent *event)
{
    // Escape is consumed here rather than passed to the base class, which would hand it to the
    // parent.
    if (event->key() == Qt::Key_Escape) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SearchView::eventFilter(QObject *watched, QEvent *event)
{
    // With no rows there is nowhere to move, so keys pass through untouched.
    if (event->type() == QEvent::KeyPress && !m_rows.isEmpty()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps the line edit from also acting on Down.
        if (watched == m_edit && key == Qt::Key_Down) {
            m_rows.constFirst()->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == m_rows.constFirst() && key == Qt::Key_Up) {
            m_edit->setFocus(Qt::OtherFocusReason); // keeps the caret, selects nothing
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchView::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const SearchViewThemeData &t = theme.searchViewTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF view = viewRect();
    // The radius is capped at half the height, so a short view becomes at most a pill.
    const qreal radius = std::min(t.radius, view.height() / 2);
    Elevation::paintShadow(painter, view, radius, t.elevation, theme.shadowColor);
    Shape::fill(painter, Shape::roundedRect(view, radius),
                Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation));
    // The 1-pixel divider sits at the header's bottom, matching the +1 in layoutChildren() and
    // sizeHint().
    painter.fillRect(QRectF(view.left(), view.top() + headerHeight(), view.width(), 1),
                     t.dividerColor.toQColor());

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor content = theme.colorScheme.onSurface();
    const QColor iconColor = theme.colorScheme.onSurfaceVariant();
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    for (NavigationItem *row : m_rows) {
        // Row geometry is already mirrored, so press feedback is drawn where the row really is;
        // icon and text are computed left to right and mirrored below.
        const QRectF r = QRectF(row->geometry());
        QPainterPath shape;
        shape.addRect(r);
        row->paintFeedback(painter, shape, content, r.adjusted(2, 2, -2, -2), 4, view);
        QRectF icon(view.left() + Metrics::padding, r.center().y() - Metrics::icon / 2,
                    Metrics::icon, Metrics::icon);
        // The text width leaves room for leading padding, icon, gap padding and trailing padding:
        // a 344 view with padding 16 and icon 24 leaves 272.
        QRectF text(icon.right() + Metrics::padding, r.top(),
                    view.width() - 3 * Metrics::padding - Metrics::icon, r.height());
        if (rtl) {
            icon.moveLeft(width() - icon.right());
            text.moveLeft(width() - text.right());
        }
        MaterialIcon::paint(painter, icon, QStringLiteral("history"), iconColor);
        painter.setPen(content);
        PaintUtil::drawText(painter, text,
                            Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), row->text());
    }
}
