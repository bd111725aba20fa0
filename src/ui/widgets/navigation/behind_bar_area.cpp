/*
 * Shows a bar over a striped, rounded backdrop. The area takes the bar as its child and sizes
 * itself as the content height plus the bar's hint. It pins the bar to its bottom edge on every
 * resize and layout request. paintEvent draws the backdrop, a heading at the top, and the
 * behind-text in the upper half of the bar's strip, where a translucent bar lets it show.
 */
#include "ui/widgets/navigation/behind_bar_area.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QEvent>
#include <QPainter>

using namespace quillary;
using Metrics = NavigationMetrics::BehindBarArea;

BehindBarArea::BehindBarArea(const QString &behindText, QWidget *bar, QWidget *parent)
    : QWidget(parent)
    , m_text(behindText)
    , m_bar(bar)
{
    // Once reparented, the bar paints over this area and is deleted with it.
    bar->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BehindBarArea::sizeHint() const
{
    const int bar = m_bar ? m_bar->sizeHint().height() : 0;
    return QSize(360, Metrics::contentHeight + bar);
}

void BehindBarArea::placeBar()
{
    if (m_bar) {
        const int h = m_bar->sizeHint().height();
        m_bar->setGeometry(0, height() - h, width(), h);
    }
}

void BehindBarArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBar();
}

bool BehindBarArea::event(QEvent *event)
{
    // The bar's height follows the theme.
    if (event->type() == QEvent::LayoutRequest) {
        // The new height is passed up first, then the bar is pinned to the bottom again.
        updateGeometry();
        placeBar();
    }
    return QWidget::event(event);
}

void BehindBarArea::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect());
    // The clip rounds the corners of both the fill and the stripes.
    painter.setClipPath(Shape::roundedRect(area, Metrics::radius));
    painter.fillRect(area, PaintUtil::scheme(theme, SchemeColor::primaryContainer));
    // Diagonal stripes, so that translucency shows.
    painter.setPen(QPen(PaintUtil::scheme(theme, SchemeColor::tertiary), 6));
    // Starting one height to the left lets the 45-degree lines, each crossing a width equal to the
    // height, cover the left corner; a stripe starts every 28 pixels.
    for (qreal x = -area.height(); x < area.width(); x += 28)
        painter.drawLine(QPointF(x, area.height()), QPointF(x + area.height(), 0));
    const int bar = m_bar ? m_bar->height() : 0;
    painter.setPen(PaintUtil::scheme(theme, SchemeColor::onPrimaryContainer));
    painter.setFont(PaintUtil::font(theme, TextStyleRole::titleMedium));
    const QRectF text = area.adjusted(16, 8, -16, -8);
    const int start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    PaintUtil::drawText(painter, QRectF(text.left(), text.top(), text.width(), 24),
                        start | Qt::AlignTop, QStringLiteral("Chip check"));
    // The text rect is the top half of the bar's strip, so the text sits where the bar covers the
    // area; with no bar the rect has zero height.
    PaintUtil::drawText(painter, QRectF(text.left(), area.height() - bar, text.width(), bar / 2.0),
                        start | Qt::AlignVCenter, m_text);
}
