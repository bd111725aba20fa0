/*
 * Draws a WorldMapData uniformly scaled and centred in the widget. Pointer positions are mapped
 * back through the inverse of the same transform to find countries. Hover is kept as an index into
 * the map's countries, updated on every mouse move and cleared on leave. A left-button release
 * over a country emits its code. The widget holds only a reference to the map, so the map must
 * outlive it; the default constructor uses the shared world map, a function-local static that
 * lasts for the program's run.
 */
#include "ui/widgets/map/world_map_widget.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/map/world_map_data.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>

namespace {
Q_LOGGING_CATEGORY(lcWorldMap, "quillary.widgets.map")

constexpr qreal kAspect = 3; // width : height
} // namespace

WorldMapWidget::WorldMapWidget(QWidget *parent)
    : WorldMapWidget(WorldMapData::world(), parent)
{ }

WorldMapWidget::WorldMapWidget(const WorldMapData &map, QWidget *parent)
    : QWidget(parent)
    , m_map(map)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    CatalogueName::setName(this, QStringLiteral("a11y.widgets.worldMap"));
}

void WorldMapWidget::setColouring(Colouring colouring)
{
    m_colouring = std::move(colouring);
    update();
}

QColor WorldMapWidget::fillOf(const QString &code, const quillary::ThemeData &theme) const
{
    if (m_colouring)
        return m_colouring(code, theme);
    // Without a colouring function, every country gets the on-surface colour at 0.6 alpha.
    return PaintUtil::withAlpha(theme.colorScheme.onSurface().toQColor(), 0.6);
}

int WorldMapWidget::heightForWidth(int width) const
{
    // A width of 600 gives a height of 200.
    return qRound(width / kAspect);
}

QSize WorldMapWidget::sizeHint() const
{
    return {600, heightForWidth(600)};
}

QTransform WorldMapWidget::mapToWidget() const
{
    const QRectF box = m_map.viewBox;
    // With no viewBox or no size the identity transform is returned, so painting and hit tests
    // then work in map coordinates directly.
    if (box.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    // Example: a viewBox of 0 0 1000 500 in a 600×200 widget gives scale min(0.6, 0.4) = 0.4. The
    // map is then 400×200, with dx = (600 − 400) / 2 = 100 and dy = 0.
    const qreal scale = std::min(width() / box.width(), height() / box.height());
    const qreal dx = (width() - box.width() * scale) / 2 - box.left() * scale;
    const qreal dy = (height() - box.height() * scale) / 2 - box.top() * scale;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

QString WorldMapWidget::countryAt(const QPointF &point) const
{
    // Inverting the fit transform turns a widget point into map coordinates for the hit test.
    const int index = m_map.countryAt(mapToWidget().inverted().map(point));
    return index < 0 ? QString() : m_map.countries[index].code;
}

QString WorldMapWidget::hoveredCountry() const
{
    return m_hovered < 0 ? QString() : m_map.countries[m_hovered].code;
}

QRectF WorldMapWidget::countryRect(const QString &code) const
{
    const int index = m_map.indexOf(code);
    if (index < 0)
        return {};
    return mapToWidget().mapRect(m_map.countries[index].outline.boundingRect());
}

void WorldMapWidget::setHovered(int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    // The pointing-hand cursor shows only while a country is under the pointer.
    setCursor(index < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void WorldMapWidget::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(mapToWidget());
    const QColor outline = theme.colorScheme.surface().toQColor();
    QPen pen(outline, 0.4);
    // A cosmetic pen keeps borders 0.4 pixels wide in device space, whatever the map scale.
    pen.setCosmetic(true);
    for (int i = 0; i < m_map.countries.size(); ++i) {
        const MapCountry &country = m_map.countries[i];
        QColor fill = fillOf(country.code, theme);
        // The hover highlight replaces the colouring function's fill for that country.
        if (i == m_hovered)
            fill = theme.colorScheme.primary().toQColor();
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawPath(country.outline);
    }
}

void WorldMapWidget::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(m_map.countryAt(mapToWidget().inverted().map(event->position())));
    QWidget::mouseMoveEvent(event);
}

void WorldMapWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QString code = countryAt(event->position());
        if (!code.isEmpty()) {
            qCDebug(lcWorldMap).noquote() << code;
            emit countryClicked(code);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void WorldMapWidget::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}
