/*
 * Draws Material icon glyphs from the app's icon fonts into pixmaps and wraps them as QIcons
 * through a custom engine. The engine's iconName packs the variant, the optional colour and the
 * glyph name into a prefixed string. isMaterialIcon, nameOf, variantOf and colorOf unpack that
 * string from an icon's name. All rendering goes through pixmap(), which caches each result in
 * QPixmapCache by that string, the size and the pixel ratio. paint() and the engine both draw
 * through it.
 */
#include "ui/style/material_icon.h"

#include "ui/style/app_fonts.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace {

const QLatin1String kPrefix("material:");

// "material:<variant>:<#AARRGGBB or empty>:<name>"
QString encode(const QString &name, MaterialIcon::Variant variant, const QColor &color)
{
    // An invalid colour encodes as an empty field, which colorOf turns back into an invalid
    // QColor. The engine then follows the theme's icon colour.
    return kPrefix
        + (variant == MaterialIcon::Variant::outlined ? QLatin1String("outlined")
                                                      : QLatin1String("filled"))
        + QLatin1Char(':') + (color.isValid() ? color.name(QColor::HexArgb) : QString())
        + QLatin1Char(':') + name;
}

QStringList decode(const QString &encoded)
{
    if (!encoded.startsWith(kPrefix))
        return {};
    // Anything other than exactly three fields after the prefix decodes as an empty list. The
    // accessors read that as not a material icon.
    const QStringList parts = encoded.mid(kPrefix.size()).split(QLatin1Char(':'));
    return parts.size() == 3 ? parts : QStringList();
}

QColor disabledVersion(QColor c)
{
    // The existing alpha is scaled, not replaced, so an already translucent colour stays
    // proportionally fainter.
    c.setAlphaF(c.alphaF() * 0.38);
    return c;
}

class MaterialIconEngine : public QIconEngine
{
public:
    MaterialIconEngine(QString name, MaterialIcon::Variant variant, QColor color)
        : m_name(std::move(name))
        , m_variant(variant)
        , m_color(color)
    { }

    QString key() const override { return QStringLiteral("quillary.material"); }
    QIconEngine *clone() const override { return new MaterialIconEngine(*this); }
    QString iconName() override { return encode(m_name, m_variant, m_color); }
    bool isNull() override { return m_name.isEmpty(); }
    // The size is always square: the smaller side of the request.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    // No fixed sizes are listed, because the glyph is drawn at whatever size is requested.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        MaterialIcon::paint(*painter, rect, m_name, colorFor(mode), m_variant);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return MaterialIcon::pixmap(m_name, qMin(size.width(), size.height()), colorFor(mode),
                                    scale, m_variant);
    }

private:
    QColor colorFor(QIcon::Mode mode) const
    {
        // Without its own colour, the icon reads the theme's icon colour on every paint, so it
        // follows theme changes.
        const QColor base
            = m_color.isValid() ? m_color : Theme::current().iconTheme.color.toQColor();
        return mode == QIcon::Disabled ? disabledVersion(base) : base;
    }

    QString m_name;
    MaterialIcon::Variant m_variant;
    QColor m_color;
};

} // namespace

QFont MaterialIcon::font(Variant variant, int pixelSize)
{
    QFont f(variant == Variant::outlined ? AppFonts::outlinedIconFamily() : AppFonts::iconFamily());
    f.setPixelSize(qMax(1, pixelSize));
    // NoFontMerging stops Qt from falling back to other fonts for characters the icon font lacks.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QIcon MaterialIcon::icon(const QString &name, Variant variant, const QColor &color)
{
    return QIcon(new MaterialIconEngine(name, variant, color));
}

QPixmap MaterialIcon::pixmap(const QString &name, int size, const QColor &color,
                             qreal devicePixelRatio, Variant variant)
{
    // A size of zero or less, or an empty name, returns a null pixmap without touching the cache.
    if (size <= 0 || name.isEmpty())
        return {};
    // The key includes size and ratio. Example: size 24 at ratio 1.5 appends "@24x1.50", so every
    // pixel ratio gets its own cache entry.
    const QString key = encode(name, variant, color)
        + QStringLiteral("@%1x%2").arg(size).arg(devicePixelRatio, 0, 'f', 2);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // The physical side is rounded up. Example: 24 at 1.5 gives 36, and the font pixel size is set
    // to the whole side.
    const int side = qCeil(size * devicePixelRatio);
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(color);
        p.setFont(font(variant, side));
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, name);
    }
    // Setting the ratio after drawing makes the pixmap report a logical size of about `size` when
    // it is painted.
    pm.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

void MaterialIcon::paint(QPainter &painter, const QRectF &rect, const QString &name,
                         const QColor &color, Variant variant)
{
    // The size is floored to whole logical pixels, and a square of that size is centred in rect.
    const int size = qFloor(qMin(rect.width(), rect.height()));
    if (size <= 0)
        return;
    const qreal dpr = PaintUtil::targetPixelRatio(painter);
    const QPixmap pm = pixmap(name, size, color, dpr, variant);
    const QPointF topLeft(rect.center().x() - size / 2.0, rect.center().y() - size / 2.0);
    // Whole pixels keep the glyph crisp.
    painter.drawPixmap(QPointF(qRound(topLeft.x() * dpr) / dpr, qRound(topLeft.y() * dpr) / dpr),
                       pm);
}

bool MaterialIcon::isMaterialIcon(const QIcon &icon)
{
    return !decode(icon.name()).isEmpty();
}

QString MaterialIcon::nameOf(const QIcon &icon)
{
    // value(2) yields an empty string when decoding failed.
    return decode(icon.name()).value(2);
}

MaterialIcon::Variant MaterialIcon::variantOf(const QIcon &icon)
{
    // Any icon that is not outlined reads as filled, including icons that are not material icons.
    return decode(icon.name()).value(0) == QLatin1String("outlined") ? Variant::outlined
                                                                     : Variant::filled;
}

QColor MaterialIcon::colorOf(const QIcon &icon)
{
    const QString c = decode(icon.name()).value(1);
    return c.isEmpty() ? QColor() : QColor::fromString(c);
}
