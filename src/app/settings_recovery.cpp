#include "app/settings_recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

QString sessionOnlySettingsDir()
{
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("quillary-session-%1").arg(QCoreApplication::applicationPid()));
}
