#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// The countries of the world map picture of the asset set ("maps/world"): each with its
// two-letter code, its name and its outline in the picture's coordinates. Read once.
struct MapCountry
{
    QString code;
    QString name;
    QPainterPath outline;
};

struct WorldMapData
{
    QRectF viewBox;
    QList<MapCountry> countries;

    // The shared map; empty (no countries) when the picture is missing.
    static const WorldMapData &world();
    // Reads a map picture: every <path> with an id becomes a country.
    static WorldMapData read(const QByteArray &svg);

    // The country whose outline holds `point` (map coordinates), or -1.
    int countryAt(const QPointF &point) const;
    int indexOf(const QString &code) const;
};
