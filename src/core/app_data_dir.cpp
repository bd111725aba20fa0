/*
 * Resolves the application's data directory: a directory set through overrideAppDataDir wins,
 * otherwise Qt's writable AppDataLocation is used. If both are empty it throws, and the result is
 * returned cleaned and in native separators.
 */
#include "core/app_data_dir.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

namespace {
QString &overridden()
{
    static QString dir;
    return dir;
}
} // namespace

void overrideAppDataDir(const QString &dir)
{
    overridden() = dir;
}

QString getAppDataDir()
{
    QString dir = overridden();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        throw std::runtime_error("The platform reports no application-support directory.");
    return QDir::toNativeSeparators(QDir::cleanPath(dir));
}
