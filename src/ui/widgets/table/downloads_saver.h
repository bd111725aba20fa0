#pragma once

#include <QString>
#include <functional>

// Saves a file into the user's downloads directory and nowhere else: the content goes to a
// temporary file in that directory, which replaces a file of the same name only once it is
// complete, so a failed save leaves the old file as it was.
namespace DownloadsSaver {

struct Result
{
    bool saved = false;
    QString path; // the file written
    QString error; // why nothing was saved
};

// Fills the temporary file at `tempPath`; the directory is for any scratch files of its own.
// Returns an empty string on success, otherwise why it failed.
using Writer = std::function<QString(const QString &tempPath, const QString &directory)>;

// The downloads directory (empty when the platform has none).
QString directory();

// Saves `fileName` (a plain name, no directories) with `write`.
Result save(const QString &fileName, const Writer &write);

} // namespace DownloadsSaver
