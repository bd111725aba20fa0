/*
 * Lays a card out as a column of a header row (title, subtitle, trailing widget) over a body host,
 * inset by the outer margin plus shadow room, and paints the card itself: shadow, rounded fill, a
 * header band and, where needed, an outline. One ValueAnimator resizes the body host from the old
 * body's height to the new one's when a visible card's body is replaced; another fades the band
 * colour on theme changes. The header row shows only while there is a title or a non-empty
 * subtitle.
 */
#include "ui/widgets/page/header_card.h"

#include "theme/data/colors_are_close.h"
#include "ui/style/elevation.h"
#include "ui/style/paint_util.h"
#include "ui/style/rounded_surface.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card_accessible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using quillary::TextStyleRole;
using quillary::ThemeData;

namespace {

constexpr int kTransitionMs = 200;
constexpr qreal kOutlineWidth = 0.7;

quillary::ThemeColor themeColor(const QColor &c)
{
    // Converts through the ARGB value so colorsAreClose can compare a QColor with theme colours.
    return quillary::ThemeColor(std::uint32_t(c.rgba()));
}

} // namespace

HeaderCard::HeaderCard(QWidget *parent)
    : QWidget(parent)
{
    // Registers the accessibility factory; every later card reuses that one registration.
    HeaderCardAccessible::install();
    // Frames apply only during a body transition, so the animator cannot pin the height otherwise.
    m_bodyHeight.setOnFrame([this] {
        if (m_bodyAnimating)
            m_bodyHost->setFixedHeight(qRound(m_bodyHeight.value()));
    });
    // Lifting the fixed height lets the body host size from its layout again.
    m_bodyHeight.setOnFinished([this] {
        m_bodyAnimating = false;
        m_bodyHost->setMinimumHeight(0);
        m_bodyHost->setMaximumHeight(QWIDGETSIZE_MAX);
    });
    // The band colour is interpolated in paintEvent from this animator's value, so a frame only
    // needs a repaint.
    m_headerFade.setOnFrame([this] { update(); });

    m_column = new QVBoxLayout(this);
    m_column->setSpacing(0);

    m_header = new QWidget(this);
    m_headerLayout = new QHBoxLayout(m_header);
    m_headerLayout->setContentsMargins(16, 8, 16, 8);
    m_headerLayout->setSpacing(16);
    // texts is the header layout's first item; setTitleWidget finds it again through itemAt(0), so
    // nothing may be inserted before it.
    auto *texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->setAlignment(Qt::AlignVCenter);
    m_subtitle = new ThemedLabel(QString(), TextStyleRole::bodyMedium, m_header);
    // The cast holds because m_subtitle was just created as a ThemedLabel; its colour follows the
    // theme through the callback.
    static_cast<ThemedLabel *>(m_subtitle)->setColor([](const ThemeData &theme) {
        return PaintUtil::scheme(theme, quillary::SchemeColor::onSurfaceVariant);
    });
    m_subtitle->setWordWrap(true);
    m_subtitle->hide();
    texts->addWidget(m_subtitle);
    m_headerLayout->addLayout(texts, 1);
    // Header contents sit 16 px from the sides and 8 px from top and bottom, in a row at least 56
    // px tall.
    m_header->setMinimumHeight(56);
    m_column->addWidget(m_header);

    m_bodyHost = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(m_bodyHost);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // Stretch 1 gives the body host the card's remaining height.
    m_column->addWidget(m_bodyHost, 1);

    connect(Theme::notifier(), &ThemeNotifier::changed, this, &HeaderCard::applyTheme);
    // From and to start equal with the fade at 1, so the first paint shows the current header
    // colour without a fade.
    m_headerTo = headerColor(Theme::current());
    m_headerFrom = m_headerTo;
    m_headerFade.setValue(1);
    // With the default elevation of 2 the column already reserves shadow room before anything is
    // shown.
    layoutBody();
    updateHeaderVisibility();
}

void HeaderCard::setTitle(const QString &title)
{
    // Created without a parent; setTitleWidget moves it into the header.
    auto *label = new ThemedLabel(title, TextStyleRole::titleMedium);
    label->setWordWrap(true);
    setTitleWidget(label);
}

void HeaderCard::setTitleWidget(QWidget *title)
{
    // Any earlier title is deleted, so a caller must not keep a pointer to it.
    delete m_titleWidget;
    m_titleWidget = title;
    if (title) {
        HeaderCardAccessible::markTitle(title);
        auto *texts = static_cast<QVBoxLayout *>(m_headerLayout->itemAt(0)->layout());
        title->setParent(m_header);
        // Index 0 places the title above the subtitle.
        texts->insertWidget(0, title);
    }
    updateHeaderVisibility();
}

void HeaderCard::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    updateHeaderVisibility();
}

void HeaderCard::setTrailing(QWidget *trailing)
{
    // m_trailing is a QPointer, so a trailing widget deleted elsewhere reads as null here and is
    // not deleted again.
    delete m_trailing;
    m_trailing = trailing;
    if (trailing) {
        trailing->setParent(m_header);
        // Added after the stretching texts layout, so it sits at the end of the row.
        m_headerLayout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
}

void HeaderCard::setMargin(const QMargins &margin)
{
    m_margin = margin;
    layoutBody();
}

void HeaderCard::setColor(std::optional<QColor> color)
{
    m_color = color;
    update();
}

void HeaderCard::setElevation(qreal elevation)
{
    m_elevation = elevation;
    layoutBody();
    update();
}

void HeaderCard::setChild(QWidget *child)
{
    if (child == m_child)
        return;
    // Only a body replaced in a visible card animates; a first body, or one set while hidden,
    // takes its size at once.
    const bool replacing = m_child && isVisible();
    // Read before the old body is deleted, since it is the transition's start.
    const int oldHeight = m_bodyHost->height();
    delete m_child;
    m_child = child;
    if (child) {
        child->setParent(m_bodyHost);
        m_bodyHost->layout()->addWidget(child);
        child->show();
    }
    if (!replacing)
        return;
    const int width = m_bodyHost->width();
    int newHeight = 0;
    if (child) {
        // Height-for-width children are measured at the host's current width, e.g. wrapped text at
        // 400 px; others use their hint. Without a child the body shrinks to 0.
        newHeight = child->hasHeightForWidth() ? child->heightForWidth(width)
                                               : child->sizeHint().height();
    }
    m_bodyAnimating = true;
    // Pinning the old height first keeps the layout from jumping to the new size before the first
    // frame.
    m_bodyHost->setFixedHeight(oldHeight);
    m_bodyHeight.run(oldHeight, newHeight, kTransitionMs, QEasingCurve::InOutCubic);
}

bool HeaderCard::hasHeader() const
{
    // A subtitle label with empty text counts as no header.
    return m_titleWidget != nullptr || !m_subtitle->text().isEmpty();
}

QColor HeaderCard::cardColor(const ThemeData &theme) const
{
    if (m_color)
        return *m_color;
    const bool light = theme.colorScheme.brightness == quillary::Brightness::light;
    // An explicit colour wins; otherwise light themes use the scaffold background and dark ones
    // surfaceDim.
    return light ? theme.scaffoldBackgroundColor.toQColor()
                 : theme.colorScheme.surfaceDim().toQColor();
}

QColor HeaderCard::headerColor(const ThemeData &theme)
{
    return theme.colorScheme.surfaceBright().toQColor();
}

qreal HeaderCard::cornerRadius(const ThemeData &theme)
{
    // The card theme's radius: the themed card shape, else 12 in Material 3 and 4 in Material 2.
    return theme.cardTheme.radius;
}

bool HeaderCard::hasOutline(const ThemeData &theme) const
{
    const bool light = theme.colorScheme.brightness == quillary::Brightness::light;
    const quillary::ThemeColor background = theme.scaffoldBackgroundColor;
    // An outline is drawn when the card fill, or the band of a card with a header, would blend
    // with the page background.
    if (quillary::colorsAreClose(themeColor(cardColor(theme)), background, light))
        return true;
    return hasHeader()
        && quillary::colorsAreClose(themeColor(headerColor(theme)), background, light);
}

void HeaderCard::applyTheme()
{
    const QColor header = headerColor(Theme::current());
    if (header != m_headerTo) {
        // During a running fade the start colour is kept and only the target changes; the fade
        // restarts from 0 at m_headerFrom, not at the colour shown mid-fade.
        m_headerFrom = m_headerFade.isRunning() ? m_headerFrom : m_headerTo;
        m_headerTo = header;
        m_headerFade.run(0, 1, kTransitionMs, QEasingCurve::Linear);
    }
    update();
}

void HeaderCard::updateHeaderVisibility()
{
    m_header->setVisible(hasHeader());
}

int HeaderCard::shadowRoom() const
{
    // Capped at 4 px; elevation 0 reserves none.
    return m_elevation > 0 ? qMin(Elevation::shadowMargin(m_elevation), 4) : 0;
}

void HeaderCard::layoutBody()
{
    const int room = shadowRoom();
    // The top gets half the room: room 4 with no margin insets the column by 4, 2, 4 and 4 (left,
    // top, right, bottom).
    m_column->setContentsMargins(m_margin + QMargins(room, room / 2, room, room));
}

QRect HeaderCard::surfaceRect() const
{
    const int room = shadowRoom();
    // Same inset as layoutBody, so the painted surface matches the area the column uses.
    return rect().marginsRemoved(m_margin + QMargins(room, room / 2, room, room));
}

void HeaderCard::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const QRectF surface = surfaceRect();
    // Margins that leave no area mean nothing is painted.
    if (surface.isEmpty())
        return;
    RoundedSurface::Look look;
    look.radius = cornerRadius(theme);
    look.fill = Elevation::surfaceColor(theme, cardColor(theme),
                                        theme.cardTheme.surfaceTintColor.toQColor(), m_elevation);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_elevation > 0)
        Elevation::paintShadow(painter, surface, look.radius, m_elevation,
                               theme.cardTheme.shadowColor.toQColor(), look.fill.alpha() == 255);
    if (m_header->isVisible()) {
        const qreal t = m_headerFade.value();
        // Per-channel linear interpolation: at t = 0.5 each channel is halfway between from and
        // to.
        look.band = QColor::fromRgbF(
            m_headerFrom.redF() + (m_headerTo.redF() - m_headerFrom.redF()) * t,
            m_headerFrom.greenF() + (m_headerTo.greenF() - m_headerFrom.greenF()) * t,
            m_headerFrom.blueF() + (m_headerTo.blueF() - m_headerFrom.blueF()) * t,
            m_headerFrom.alphaF() + (m_headerTo.alphaF() - m_headerFrom.alphaF()) * t);
        // From the surface top to the header's bottom edge, both in card coordinates; bottom() is
        // inclusive, hence + 1.
        look.bandHeight = m_header->geometry().bottom() + 1 - surface.top();
    }
    if (hasOutline(theme)) {
        look.outline = theme.dividerColor.toQColor();
        look.outlineWidth = kOutlineWidth;
    }
    RoundedSurface::paint(painter, surface, look);
}
