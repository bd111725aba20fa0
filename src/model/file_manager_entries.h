#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One folder card of the file manager: its name, its size as shown and its Material icon.
struct FolderEntry
{
    QString name;
    QString size;
    QString icon;
};

// One row of the file manager's recent files: texts as shown, the owner's e-mail address, the
// avatar file names ("avatar-1.jpg" …) of the people it is shared with and its Material icon.
struct FileEntry
{
    QString name;
    QString size;
    QString type;
    QString modified;
    QString owner;
    QStringList sharedWith;
    QString icon;
};

// The eight folders of the folder grid, in order.
QList<FolderEntry> folderEntries();
// The eight files of the recent files table, in order.
QList<FileEntry> fileEntries();
