#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

// Material icons by ligature name ("home", "settings", "add") from the embedded icon fonts.
class MaterialIcon
{
public:
    enum class Variant { filled, outlined };

    // An icon that renders crisply at any size and pixel ratio. Without a colour it takes the
    // colour of where it is painted: MaterialStyle paints it in the component's content
    // colour, elsewhere it uses the theme's icon colour. Disabled icons are drawn at 38 %.
    static QIcon icon(const QString &name, Variant variant = Variant::filled,
                      const QColor &color = QColor());
    // The glyph rendered to a pixmap of `size` logical pixels at `devicePixelRatio`.
    static QPixmap pixmap(const QString &name, int size, const QColor &color,
                          qreal devicePixelRatio = 1.0, Variant variant = Variant::filled);
    // Draws the glyph centred in `rect` at the rect's shorter side.
    static void paint(QPainter &painter, const QRectF &rect, const QString &name,
                      const QColor &color, Variant variant = Variant::filled);

    // The font of a variant at a pixel size.
    static QFont font(Variant variant, int pixelSize);

    // For icons made by icon(): whether it is one, its name, variant and fixed colour (invalid
    // when it follows its context).
    static bool isMaterialIcon(const QIcon &icon);
    static QString nameOf(const QIcon &icon);
    static Variant variantOf(const QIcon &icon);
    static QColor colorOf(const QIcon &icon);
};
