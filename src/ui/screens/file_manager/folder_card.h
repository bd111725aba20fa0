#pragma once

#include "model/file_manager_entries.h"
#include "ui/widgets/surfaces/material_card.h"

class BarIconButton;

// A folder of the folder grid: its icon (40, the theme's primary colour), its name in bold on
// one line (cut with an ellipsis) over its size in grey, and a "more" button without effect.
class FolderCard : public MaterialCard
{
    Q_OBJECT

public:
    explicit FolderCard(const FolderEntry &folder, QWidget *parent = nullptr);

    const FolderEntry &folder() const { return m_folder; }
    BarIconButton *moreButton() const { return m_more; }

private:
    FolderEntry m_folder;
    BarIconButton *m_more;
};
