#pragma once

#include "model/file_manager_entries.h"
#include "ui/widgets/surfaces/material_card.h"

class MaterialTableView;
class TableDataSource;

// The file manager's recent files: a card holding a table that scrolls sideways when wider than
// the card. Columns "NAME" (icon, name in bold over size in grey), "TYPE", "MODIFIED", "OWNER"
// (avatar and address), "SHARED WITH" (one avatar per person) and "ACTION" (star and "more"
// buttons without effect); one row per file, in order.
class FileList : public MaterialCard
{
    Q_OBJECT

public:
    enum Column { name, type, modified, owner, sharedWith, action };

    explicit FileList(QWidget *parent = nullptr);

    MaterialTableView *table() const { return m_table; }
    TableDataSource *dataSource() const { return m_source; }
    // The pictures (asset names) the avatars of a row's "SHARED WITH" cell show, in order.
    QStringList sharedWithPictures(int row) const;

    // The asset name of an avatar file name ("avatar-3.jpg" → "avatars/avatar-3").
    static QString avatarPicture(const QString &fileName);

private:
    void _buildCells(int row, const FileEntry &file);

    MaterialTableView *m_table;
    TableDataSource *m_source;
};
