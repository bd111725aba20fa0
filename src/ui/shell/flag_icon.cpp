/*
 * Maps interface language codes to country flag files and renders those embedded SVGs into
 * transparent pixmaps, keeping each file's bytes after the first read.
 */
#include "ui/shell/flag_icon.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace FlagIcon {

QString countryFor(const QString &languageCode)
{
    // "zh" is looked up as "zh-cn": the flag of mainland China.
    static const QHash<QString, QString> countries {
        {QStringLiteral("en"), QStringLiteral("gb")}, {QStringLiteral("ar"), QStringLiteral("sa")},
        {QStringLiteral("zh"), QStringLiteral("cn")}, {QStringLiteral("hi"), QStringLiteral("in")},
        {QStringLiteral("es"), QStringLiteral("es")}, {QStringLiteral("bn"), QStringLiteral("bd")},
    };
    // The lookup ignores case, and a code not in the table yields an empty string, which pixmap
    // treats as no flag.
    return countries.value(languageCode.toLower());
}

QPixmap pixmap(const QString &languageCode, QSize size, qreal devicePixelRatio)
{
    const QString country = countryFor(languageCode);
    if (country.isEmpty())
        return {};
    static QHash<QString, QByteArray> svgs;
    if (!svgs.contains(country)) {
        QFile file(QStringLiteral(":/assets/flags/%1.svg").arg(country));
        // A file that cannot be opened is cached as empty bytes, so it is not reopened and every
        // later call for it returns a null pixmap.
        svgs.insert(country, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    QSvgRenderer renderer(svgs.value(country));
    if (!renderer.isValid())
        return {};
    // The backing store is sized in device pixels while painting uses logical ones: a 24x18 flag
    // at ratio 2 gets a 48x36 pixmap.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace FlagIcon
