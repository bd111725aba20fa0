/*
 * Fills the drawer's scrolling list from top to bottom: a padded upload button, the location
 * entries, a divider, a padded "Categories" heading and the category entries. A divider then goes
 * under the list, in the drawer's content. Every list tile is made by _buildEntry, which appends
 * it to m_entries as it is built, so entries() follows the order on screen.
 */
#include "ui/screens/file_manager/side_menu.h"

#include "ui/screens/file_manager/count_chip.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/themed_icon.h"
#include "ui/widgets/surfaces/material_divider.h"
#include "ui/widgets/surfaces/material_list_tile.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPadding = 16;
constexpr int kIconSize = 24;
} // namespace

SideMenu::SideMenu(QWidget *parent)
    : ScrollingDrawer(parent)
{
    // The scrolling parts are parented to the drawer's list widget and added to its layout; only
    // the final divider goes into content().
    QWidget *list = this->list();
    QVBoxLayout *column = listLayout();

    m_upload = new QPushButton(MaterialIcon::icon(QStringLiteral("upload_file")),
                               QStringLiteral("Upload Files"), list);
    Material::setButtonKind(m_upload, Material::ButtonKind::filled);
    auto *uploadBox = new QVBoxLayout;
    uploadBox->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    uploadBox->addWidget(m_upload);
    column->addLayout(uploadBox);

    MaterialListTile *myFiles
        = _buildEntry(QStringLiteral("library_books"), QStringLiteral("My Files"), list);
    myFiles->setTrailingWidget(
        new CountChip(QStringLiteral("12"), Qt::white, QColor::fromRgba(MaterialColors::blue)));
    column->addWidget(myFiles);
    // Pairs of icon name and title, turned into strings with QLatin1String, so both must stay
    // Latin-1 text.
    const std::pair<const char *, const char *> locations[] = {{"share", "Shared with Me"},
                                                               {"history", "Recent"},
                                                               {"star", "Favourites"},
                                                               {"download", "Downloads"},
                                                               {"delete", "Trash"}};
    for (const auto &[icon, title] : locations)
        column->addWidget(_buildEntry(QLatin1String(icon), QLatin1String(title), list));

    column->addWidget(new MaterialDivider(Qt::Horizontal, list));
    auto *heading
        = new ThemedLabel(QStringLiteral("Categories"), quillary::TextStyleRole::titleSmall, list);
    heading->setBold(true);
    auto *headingBox = new QVBoxLayout;
    headingBox->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    headingBox->addWidget(heading);
    column->addLayout(headingBox);

    const std::tuple<const char *, const char *, QRgb> categories[]
        = {{"work", "Work", MaterialColors::blue},
           {"folder", "Projects", MaterialColors::green},
           {"perm_media", "Media", MaterialColors::orange},
           {"document_scanner", "Documents", MaterialColors::red}};
    for (const auto &[icon, title, color] : categories) {
        // Categories pass an empty icon name, so _buildEntry sets no leading icon, and a
        // ThemedIcon with the category's own colour is set in its place.
        MaterialListTile *entry = _buildEntry(QString(), QLatin1String(title), list);
        // The colour is captured by value, so each icon keeps its category's colour whatever the
        // theme.
        const QColor fixed = QColor::fromRgba(color);
        entry->setLeadingWidget(
            new ThemedIcon(QLatin1String(icon), kIconSize,
                           [fixed](const quillary::ThemeData &) { return fixed; }));
        column->addWidget(entry);
    }
    // The trailing stretch keeps the entries packed at the top when the list is taller than they
    // need.
    column->addStretch(1);
    contentLayout()->addWidget(new MaterialDivider(Qt::Horizontal, content()));
}

MaterialListTile *SideMenu::_buildEntry(const QString &icon, const QString &title, QWidget *list)
{
    auto *entry = new MaterialListTile(title, QString(), list);
    // An empty name sets no leading icon and leaves the caller free to set its own leading widget.
    if (!icon.isEmpty())
        entry->setLeadingIcon(icon);
    // Only tiles made here are recorded, so the upload button, the heading and the dividers are
    // not part of entries().
    m_entries << entry;
    return entry;
}
