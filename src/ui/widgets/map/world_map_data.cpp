/*
 * Builds the map model from an SVG document. It takes the root's viewBox, and turns each path
 * element with an id into one country: the id is the code, aria-label the name, and the parsed d
 * attribute the outline. world() reads the bundled asset once on first use and returns the same
 * object afterwards. Lookups scan the countries linearly in document order.
 */
#include "ui/widgets/map/world_map_data.h"

#include "ui/style/app_assets.h"
#include "ui/widgets/map/svg_path.h"

#include <QFile>
#include <QXmlStreamReader>

const WorldMapData &WorldMapData::world()
{
    static const WorldMapData data = [] {
        QFile file(AppAssets::path(QStringLiteral("maps/world")));
        // A missing or unreadable file yields an empty map, which is cached just like a real one.
        return file.open(QIODevice::ReadOnly) ? read(file.readAll()) : WorldMapData();
    }();
    return data;
}

WorldMapData WorldMapData::read(const QByteArray &svg)
{
    WorldMapData data;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = attributes.value(QLatin1String("viewBox"))
                                        .toString()
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Only a space-separated viewBox of exactly four parts is used. One written with
            // commas splits into fewer parts and is ignored.
            if (box.size() == 4)
                data.viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(),
                                      box[3].toDouble());
        } else if (xml.name() == QLatin1String("path") && attributes.hasAttribute("id")) {
            MapCountry country {attributes.value(QLatin1String("id")).toString(),
                                attributes.value(QLatin1String("aria-label")).toString(),
                                SvgPath::parse(attributes.value(QLatin1String("d")).toString())};
            // Winding fill counts overlapping subpaths of one outline as filled, both for drawing
            // and for contains().
            country.outline.setFillRule(Qt::WindingFill);
            data.countries << country;
        }
    }
    // Without a usable viewBox, the union of all outline bounds stands in for it.
    if (data.viewBox.isEmpty()) {
        for (const MapCountry &country : std::as_const(data.countries))
            data.viewBox |= country.outline.boundingRect();
    }
    return data;
}

int WorldMapData::countryAt(const QPointF &point) const
{
    for (int i = 0; i < countries.size(); ++i) {
        const QPainterPath &outline = countries[i].outline;
        // The cheap bounding-box test runs first; the first country in document order that holds
        // the point wins.
        if (outline.boundingRect().contains(point) && outline.contains(point))
            return i;
    }
    return -1;
}

int WorldMapData::indexOf(const QString &code) const
{
    for (int i = 0; i < countries.size(); ++i)
        if (countries[i].code == code)
            return i;
    return -1;
}
