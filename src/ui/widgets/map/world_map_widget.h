#pragma once

#include <QColor>
#include <QTransform>
#include <QWidget>
#include <functional>

namespace quillary {
struct ThemeData;
}
struct WorldMapData;

// A world map of colourable countries, fitted inside the widget ("contain") and as wide as three
// times its height. Each country's fill comes from a colouring function read with the installed
// theme at paint time, so it follows theme changes. The country under the pointer is highlighted;
// clicking a country reports its two-letter code.
class WorldMapWidget : public QWidget
{
    Q_OBJECT

public:
    using Colouring = std::function<QColor(const QString &code, const quillary::ThemeData &theme)>;

    explicit WorldMapWidget(QWidget *parent = nullptr);
    WorldMapWidget(const WorldMapData &map, QWidget *parent = nullptr);

    void setColouring(Colouring colouring);
    // The fill of a country under `theme` (without the hover highlight).
    QColor fillOf(const QString &code, const quillary::ThemeData &theme) const;
    // The country code at a point of the widget, or an empty string.
    QString countryAt(const QPointF &point) const;
    QString hoveredCountry() const;
    // Where a country's outline lies in the widget.
    QRectF countryRect(const QString &code) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void countryClicked(const QString &code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QTransform mapToWidget() const;
    void setHovered(int index);

    const WorldMapData &m_map;
    Colouring m_colouring;
    int m_hovered = -1;
};
