// The world map: SVG outlines read into painter paths, countries found by code and by point.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/map/svg_path.h"
#include "ui/widgets/map/world_map_data.h"
#include "ui/widgets/map/world_map_widget.h"

#include <QSignalSpy>

TEST(SvgPath, ReadsMovesLinesAndClosesAbsoluteAndRelative)
{
    const struct
    {
        const char *data;
        QList<QPointF> points; // the path's elements in order
    } cases[] = {
        // A relative move followed by implicit relative lines, then a close.
        {"m 10,20 5,0 0,5 z", {{10, 20}, {15, 20}, {15, 25}, {10, 20}}},
        {"M10 20L15 20L15 25Z", {{10, 20}, {15, 20}, {15, 25}, {10, 20}}},
        // Horizontal and vertical lines, negative numbers without separators.
        {"M0,0H4V-3h-2v1", {{0, 0}, {4, 0}, {4, -3}, {2, -3}, {2, -2}}},
        // Exponent notation, and a second sub-path starting from the closed one's start.
        {"m 1,1 10e-1,0 z m 2,0 1,1", {{1, 1}, {2, 1}, {1, 1}, {3, 1}, {4, 2}}},
    };
    for (const auto &c : cases) {
        const QPainterPath path = SvgPath::parse(QString::fromLatin1(c.data));
        ASSERT_EQ(path.elementCount(), c.points.size()) << c.data;
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_NEAR(path.elementAt(i).x, c.points[i].x(), 1e-9) << c.data << " #" << i;
            EXPECT_NEAR(path.elementAt(i).y, c.points[i].y(), 1e-9) << c.data << " #" << i;
        }
    }
    // Unreadable input ends the path without inventing points.
    EXPECT_EQ(SvgPath::parse(QStringLiteral("m 1,2 3,x")).elementCount(), 1);
    EXPECT_TRUE(SvgPath::parse(QStringLiteral("c 1 2 3 4 5 6")).isEmpty());
}

TEST(WorldMapData, ReadsCountriesWithCodesNamesAndOutlines)
{
    const WorldMapData &world = WorldMapData::world();
    EXPECT_EQ(world.viewBox, QRectF(0, 0, 1010, 666));
    for (const auto &[code, name] : {std::pair {"cn", "China"},
                                     {"us", "United States"},
                                     {"gb", "United Kingdom"},
                                     {"br", "Brazil"}}) {
        const int index = world.indexOf(QLatin1String(code));
        ASSERT_GE(index, 0) << code;
        const MapCountry &country = world.countries[index];
        EXPECT_EQ(country.name, QLatin1String(name));
        EXPECT_FALSE(country.outline.isEmpty()) << code;
        EXPECT_TRUE(world.viewBox.contains(country.outline.boundingRect())) << code;
    }
    // Brazil lies south-west of China on the map.
    const QRectF china = world.countries[world.indexOf("cn")].outline.boundingRect();
    const QRectF brazil = world.countries[world.indexOf("br")].outline.boundingRect();
    EXPECT_LT(brazil.center().x(), china.center().x());
    EXPECT_GT(brazil.center().y(), china.center().y());
    EXPECT_EQ(world.countryAt(QPointF(-10, -10)), -1);
}

TEST(WorldMapData, AMissingMapIsEmptyNotAnError)
{
    const WorldMapData none = WorldMapData::read(QByteArray());
    EXPECT_TRUE(none.countries.isEmpty());
    EXPECT_EQ(none.countryAt(QPointF(1, 1)), -1);
    WorldMapWidget widget(none);
    widget.resize(300, 100);
    EXPECT_TRUE(widget.countryAt(QPointF(150, 50)).isEmpty());
    EXPECT_FALSE(widget.grab().isNull());
}

class WorldMap : public MaterialStyleTest
{
};

// Hovering highlights the country under the pointer; a click reports its code.
TEST_F(WorldMap, HoverHighlightsAndClickReportsTheCountry)
{
    install();
    WorldMapWidget map;
    showOffscreen(&map, 900);
    EXPECT_EQ(map.height(), 300);
    const QPoint china = map.countryRect(QStringLiteral("cn")).center().toPoint();
    ASSERT_EQ(map.countryAt(china), QStringLiteral("cn"));
    const QColor before = render(&map).pixelColor(china);

    move(&map, china);
    EXPECT_EQ(map.hoveredCountry(), QStringLiteral("cn"));
    EXPECT_NE(render(&map).pixelColor(china), before);

    QSignalSpy clicked(&map, &WorldMapWidget::countryClicked);
    click(&map, china);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().first().toString(), QStringLiteral("cn"));
    // The sea is no country: nothing is reported.
    click(&map, QPoint(2, map.height() - 2));
    EXPECT_EQ(clicked.size(), 1);
}
