/*
 * Writes a file into the downloads directory through a caller's writer. The name is checked, the
 * directory is made if missing, the writer fills a hidden temporary file beside the target, and a
 * rename puts that file in place. Every failure is logged and returned as a Result with its
 * reason.
 */
#include "ui/widgets/table/downloads_saver.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

Q_LOGGING_CATEGORY(lcDownloads, "quillary.downloads")

namespace DownloadsSaver {

QString directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

namespace {
Result failed(const QString &error)
{
    qCWarning(lcDownloads) << error;
    return {.saved = false, .path = {}, .error = error};
}
} // namespace

Result save(const QString &fileName, const Writer &write)
{
    // A name with directories in it could leave the downloads directory.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return failed(QStringLiteral("Not a file name: %1").arg(fileName));
    const QString dirPath = directory();
    if (dirPath.isEmpty())
        return failed(QStringLiteral("No downloads folder is known on this system."));
    QDir dir(dirPath);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return failed(QStringLiteral("The downloads folder %1 could not be created.").arg(dirPath));

    const QString target = dir.absoluteFilePath(fileName);
    // Kept in the same directory as the target so the rename stays within one filesystem; the
    // leading dot hides the file while it is written.
    QTemporaryFile temp(dir.absoluteFilePath(QStringLiteral(".%1.XXXXXX").arg(fileName)));
    if (!temp.open())
        return failed(QStringLiteral("Cannot write to %1: %2").arg(dirPath, temp.errorString()));
    // Closed so the writer can open the file by its path.
    temp.close();
    // On failure the temporary file, still set to auto-remove, is deleted when temp goes out of
    // scope, and the target is left untouched.
    if (const QString error = write(temp.fileName(), dir.absolutePath()); !error.isEmpty())
        return failed(QStringLiteral("Writing %1 failed: %2").arg(fileName, error));
    // A download is readable like any other file the user saves, not only by its owner.
    QFile::setPermissions(temp.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                              | QFile::ReadOther);
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(temp.fileName().toStdWString()),
                            std::filesystem::path(target.toStdWString()), code);
    if (code)
        return failed(QStringLiteral("Cannot replace %1: %2")
                          .arg(target, QString::fromLocal8Bit(code.message().c_str())));
    // Done only after the rename succeeds, so every failing path still removes the temporary file.
    temp.setAutoRemove(false);
    return {.saved = true, .path = target, .error = {}};
}

} // namespace DownloadsSaver
