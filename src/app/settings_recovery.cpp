#include "app/settings_recovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString moveDamagedFileAside(const QString &path, const QDateTime &now, QString *error)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QLatin1Char('.') + stamp + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(target); ++n)
        target = path + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n)
            + QStringLiteral(".damaged");
    QFile file(path);
    if (!file.rename(target)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return target;
}

namespace {
QString &sessionDir()
{
    static QString path;
    return path;
}
} // namespace

QString createSessionOnlySettingsDir()
{
    // A fresh folder of our own with an unguessable name, readable by this user only: nobody can
    // prepare it (or a link in its place) for the settings to land in, or for its removal at
    // the end of the session to reach.
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("quillary-session-XXXXXX")));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    sessionDir() = dir.path();
    return sessionDir();
}

QString sessionOnlySettingsDir()
{
    return sessionDir();
}
