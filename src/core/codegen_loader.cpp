/*
 * Serves translation catalogues stored as Qt resources, one JSON file per locale, named by its
 * text form. A missing file, a parse error or a root that is not an object all give no map.
 */
#include "core/codegen_loader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kCatalogueDir = QStringLiteral(":/assets/translations");
}

std::optional<QVariantMap> CodegenLoader::load(const QString & /*path*/, const LocaleCode &locale)
{
    QFile file(kCatalogueDir + QLatin1Char('/') + locale.toString() + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object().toVariantMap();
}

QStringList CodegenLoader::languages()
{
    QStringList out;
    for (const QString &file :
         QDir(kCatalogueDir).entryList({QStringLiteral("*.json")}, QDir::Files))
        out << file.chopped(5);
    return out;
}
