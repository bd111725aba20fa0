/*
 * Lays out and paints the search bar. The line edit and the voice button are child widgets placed
 * by layoutChildren() on every resize or direction change, while the search icon and the elevated
 * surface are only painted. Clicks anywhere on the bar, clicks inside the field and user edits all
 * emit activated(). Theme changes restyle the field through ThemeFollower.
 */
#include "ui/widgets/navigation/search_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_metrics.h"
#include "ui/widgets/navigation/theme_follower.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

using namespace quillary;
using Metrics = NavigationMetrics::SearchBar;

SearchBar::SearchBar(const QString &hint, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_edit->setProperty("materialBare", true);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    // Presses inside the line edit are handled by the edit and never reach mousePressEvent, so the
    // filter is what reports them.
    m_edit->installEventFilter(this);
    // textEdited fires only for user edits, so setting the text from code does not ask for the
    // search view.
    connect(m_edit, &QLineEdit::textEdited, this, &SearchBar::activated);
    m_voice = new BarIconButton(
        QStringLiteral("mic_off"), QStringLiteral("Voice search"),
        [](const ThemeData &t) { return t.colorScheme.onSurfaceVariant().toQColor(); }, this);
    // The toggle only flips m_voiceOn and swaps the icon; no signal is emitted.
    connect(m_voice, &BarIconButton::clicked, this, [this] {
        m_voiceOn = !m_voiceOn;
        m_voice->setIconName(m_voiceOn ? QStringLiteral("mic") : QStringLiteral("mic_off"));
    });
    // Focus given to the bar, by Tab or setFocus(), lands in the line edit.
    setFocusProxy(m_edit);
    ThemeFollower::attach(this, [this] { applyTheme(); });
    // ThemeFollower covers later theme changes; this call styles the field at construction.
    applyTheme();
}

QSize SearchBar::sizeHint() const
{
    // The bar itself is Metrics::height tall, with kShadowRoom above and below; a 56-pixel bar
    // gives a 72-pixel hint.
    return QSize(360, int(Metrics::height) + 2 * kShadowRoom);
}

QSize SearchBar::minimumSizeHint() const
{
    return QSize(160, sizeHint().height());
}

QRectF SearchBar::barRect() const
{
    // Insets are 8 at the sides, 6 on top and 10 below, so the bar sits 2 pixels high and its
    // shadow has more room underneath; at 360 by 72 it is (8, 6, 344, 56).
    return QRectF(rect()).adjusted(kShadowRoom, kShadowRoom - 2, -kShadowRoom, -kShadowRoom - 2);
}

void SearchBar::applyTheme()
{
    const SearchBarThemeData &t = Theme::current().searchBarTheme;
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Text, t.textColor);
    p.setColor(QPalette::PlaceholderText, t.hintColor);
    p.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(p);
    m_edit->setFont(PaintUtil::font(TextStyleRole::bodyLarge));
}

void SearchBar::layoutChildren()
{
    const QRectF bar = barRect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Latin text would align by its own direction: follow the layout's instead.
    m_edit->setAlignment(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)
                         | Qt::AlignAbsolute);
    const QSize v = m_voice->sizeHint();
    // The voice button ends 4 pixels inside the bar's trailing edge and is centred vertically; the
    // field starts after padding, icon and padding, and ends where the button begins.
    QRectF voice(bar.right() - 4 - v.width(), bar.center().y() - v.height() / 2.0, v.width(),
                 v.height());
    QRectF edit(bar.left() + Metrics::padding + Metrics::icon + Metrics::padding, bar.top(), 0,
                bar.height());
    edit.setRight(voice.left());
    // Geometry is computed left to right and reflected across the widget for RTL: with width 360,
    // a rect spanning 8 to 32 moves to 328 to 352.
    const auto mirror = [&](QRectF r) {
        if (rtl)
            r.moveLeft(width() - r.right());
        return r.toRect();
    };
    m_voice->setGeometry(mirror(voice));
    m_edit->setGeometry(mirror(edit));
}

void SearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void SearchBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Alignment and mirroring both depend on the direction, so a change must re-run the layout.
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutChildren();
}

void SearchBar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Clicks on the bar outside the field put the caret in the field before reporting.
    m_edit->setFocus(Qt::MouseFocusReason);
    emit activated();
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonPress)
        emit activated();
    // The press is only observed; returning the base result lets the line edit still handle it.
    return QWidget::eventFilter(watched, event);
}

void SearchBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const SearchBarThemeData &t = theme.searchBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = barRect();
    // The shadow and the fill both use barRect(), so the shadow follows the painted surface.
    const qreal radius = Shape::effectiveRadius(bar, t.radius);
    Elevation::paintShadow(painter, bar, radius, t.elevation, t.shadowColor);
    Shape::fill(painter, Shape::path(bar, t.radius),
                Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation));
    // The search icon is painted, not a child, so it is mirrored here by the same rule
    // layoutChildren() uses, landing at the trailing side in RTL.
    QRectF icon(bar.left() + Metrics::padding, bar.center().y() - Metrics::icon / 2, Metrics::icon,
                Metrics::icon);
    if (layoutDirection() == Qt::RightToLeft)
        icon.moveLeft(width() - icon.right());
    MaterialIcon::paint(painter, icon, QStringLiteral("search"), t.textColor);
}
