/*
 * Places a header list tile and a body widget by hand, without a layout manager. A ValueAnimator's
 * value, from 0 collapsed to 1 expanded, scales how much of the body's height the tile asks for.
 * Each step of the animation asks for new geometry, places the parts again and repaints the arrow,
 * which turns by the same value. The body is shown before it opens and hidden only once closing
 * has finished, so it stays visible while it shrinks.
 */
#include "ui/widgets/surfaces/expansion_tile.h"

#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/material_list_tile.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The arrow of an expansion tile: turns with the tile's progress; primary while expanded.
class ExpandArrow : public QWidget
{
public:
    ExpandArrow(ExpansionTile *tile, const QString &icon)
        : QWidget(tile->header())
        , m_tile(tile)
        , m_icon(icon)
    {
        // Clicks pass through the arrow to the header, so pressing the arrow toggles the tile like
        // the rest of the header does.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QSize sizeHint() const override { return QSize(24, 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        painter.translate(r.center());
        // Turns about the centre: a progress of 0 leaves the icon as it is, 0.5 turns it 90
        // degrees and 1 turns it 180 degrees.
        painter.rotate(180.0 * m_tile->progress());
        painter.translate(-r.center());
        const QColor color = m_tile->isExpanded() && m_tile->isEnabled()
            ? QColor(Theme::current().colorScheme.primary())
            : m_tile->header()->iconColor();
        MaterialIcon::paint(painter, r, m_icon, color);
    }

private:
    ExpansionTile *m_tile;
    QString m_icon;
};

} // namespace

ExpansionTile::ExpansionTile(const QString &title, QWidget *body, QWidget *parent)
    : QWidget(parent)
    , m_header(new MaterialListTile(title, QString(), this))
    , m_body(body)
    , m_progress(0.0, [this] {
        updateGeometry();
        layoutParts();
        // m_arrow starts null and is set only by setArrow, so the callback checks for it before
        // repainting.
        if (m_arrow)
            m_arrow->update();
    })
{
    AccessibleState::setExpanded(m_header, false);
    // The tile becomes the body's parent, and the body stays hidden until the first expansion.
    m_body->setParent(this);
    m_body->hide();
    connect(m_header, &MaterialListTile::clicked, this, &ExpansionTile::toggle);
    m_progress.setOnFinished([this] {
        // The body is hidden only if the tile is still collapsed when the animation ends, so a
        // reopen started during closing keeps it shown.
        if (!m_expanded)
            m_body->hide();
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setArrow(ArrowPosition::trailing);
}

QWidget *ExpansionTile::textBody(const QString &text)
{
    auto *body = new QWidget();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::bodyMedium, body);
    label->setWordWrap(true);
    column->addWidget(label);
    return body;
}

void ExpansionTile::setArrow(ArrowPosition position, const QString &icon)
{
    m_arrow = new ExpandArrow(this, icon);
    // The arrow goes on the chosen side of the header, and the other side is given null.
    if (position == ArrowPosition::leading) {
        m_header->setTrailingWidget(nullptr);
        m_header->setLeadingWidget(m_arrow);
    } else {
        m_header->setLeadingWidget(nullptr);
        m_header->setTrailingWidget(m_arrow);
    }
}

void ExpansionTile::setExpanded(bool expanded, bool animate)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    AccessibleState::setExpanded(m_header, expanded);
    if (expanded)
        m_body->show();
    // With animate false the duration is 0, so on collapse the body is hidden right away instead
    // of waiting for the finish callback.
    m_progress.animateTo(expanded ? 1.0 : 0.0, animate ? kDurationMs : 0, QEasingCurve::InOutCubic);
    if (!animate && !expanded)
        m_body->hide();
    updateGeometry();
    layoutParts();
    emit expansionChanged(expanded);
}

int ExpansionTile::bodyHeight(int width) const
{
    return m_body->hasHeightForWidth() ? m_body->heightForWidth(width)
                                       : m_body->sizeHint().height();
}

int ExpansionTile::heightForWidth(int width) const
{
    // With a 56-high header, a 120-high body and a progress of 0.5, the tile asks for 56 + 60 =
    // 116.
    return m_header->sizeHint().height() + qRound(bodyHeight(width) * m_progress.value());
}

QSize ExpansionTile::sizeHint() const
{
    // The width is the wider of the two hints, and the height comes from heightForWidth at that
    // width.
    const int w = std::max(m_header->sizeHint().width(), m_body->sizeHint().width());
    return QSize(w, heightForWidth(w));
}

QSize ExpansionTile::minimumSizeHint() const
{
    // The minimum height is just the header's, the collapsed height.
    return QSize(0, m_header->sizeHint().height());
}

void ExpansionTile::layoutParts()
{
    const int headerHeight = m_header->sizeHint().height();
    m_header->setGeometry(0, 0, width(), headerHeight);
    // The body keeps its full height and is cut by the tile while it opens.
    m_body->setGeometry(0, headerHeight, width(), bodyHeight(width()));
}

void ExpansionTile::resizeEvent(QResizeEvent *event)
{
    // The new width can change the body's height-for-width, so the parts are placed again.
    QWidget::resizeEvent(event);
    layoutParts();
}

bool ExpansionTile::event(QEvent *event)
{
    // The header or the body asks for another size.
    if (event->type() == QEvent::LayoutRequest) {
        // Refreshes the tile's own hint and places the children again, because no layout manager
        // does it for them.
        updateGeometry();
        layoutParts();
    }
    return QWidget::event(event);
}
