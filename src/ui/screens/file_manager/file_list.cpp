/*
 * Shows the file entries in a MaterialTableView inside an elevated card. FileRows feeds each
 * column's text to the table. _buildCells places a widget over each row's name, owner, shared-with
 * and action cells, which the model leaves blank for display. The table is sized to show every row
 * at once and lets no cell be selected, and sharedWithPictures reads the avatars back from the
 * placed widgets.
 */
#include "ui/screens/file_manager/file_list.h"

#include "theme/data/theme_data.h"
#include "ui/style/material_colors.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/elided_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/page/picture_avatar.h"
#include "ui/widgets/page/themed_icon.h"
#include "ui/widgets/table/list_table_data_source.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_metrics.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kHeadingHeight = 56;
constexpr int kRowHeight = 60;
constexpr int kMinimumWidth = 1140; // the fixed columns, the longest name and address whole
constexpr int kAvatarRadius = 12;
constexpr int kAvatarGap = 4;
constexpr int kGap = 8;
constexpr int kIconSize = 24;

// A column of the file rows (width 0: a share of what the fixed columns leave).
ListTableColumn<FileEntry> column(const char *label, int width,
                                  std::function<QString(const FileEntry &)> text)
{
    return {.column = {.label = QString::fromLatin1(label), .fixedWidth = width},
            .text = std::move(text)};
}

// The files as rows; the cells that show widgets give their text only to assistive technology,
// so the table paints no text under the widgets.
class FileRows : public ListTableDataSource<FileEntry>
{
public:
    // The fixed widths sum to 570, so NAME and OWNER divide what remains: 570 at the 1140 minimum
    // width.
    explicit FileRows(QObject *parent)
        : ListTableDataSource<FileEntry>(
            {
                column("NAME", 0, [](const FileEntry &f) { return f.name; }),
                column("TYPE", 100, [](const FileEntry &f) { return f.type; }),
                column("MODIFIED", 170, [](const FileEntry &f) { return f.modified; }),
                column("OWNER", 0, [](const FileEntry &f) { return f.owner; }),
                column("SHARED WITH", 180,
                       [](const FileEntry &f) { return f.sharedWith.join(QStringLiteral(", ")); }),
                column("ACTION", 120, [](const FileEntry &) { return QString(); }),
            },
            fileEntries(), parent)
    { }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int column = index.column();
        // These checks use FileList's column constants, which must follow the order of the column
        // list in the constructor above. Only TYPE and MODIFIED keep their display text.
        const bool widgetCell = column != FileList::type && column != FileList::modified;
        if (role == Qt::DisplayRole && widgetCell)
            return QString();
        return ListTableDataSource<FileEntry>::data(index, role);
    }
};

QColor grey(const quillary::ThemeData &)
{
    // The same grey in every theme, unlike iconColor, which follows the scheme.
    return QColor::fromRgba(MaterialColors::grey);
}

QColor iconColor(const quillary::ThemeData &theme)
{
    return theme.colorScheme.onSurfaceVariant().toQColor();
}

// A cell's widget: a row inset like the table's own texts.
QHBoxLayout *cellRow(QWidget *cell)
{
    auto *row = new QHBoxLayout(cell);
    // Uses the table's cell padding so widgets start where painted texts would.
    row->setContentsMargins(TableMetrics::kCellPadding, 0, TableMetrics::kCellPadding, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

FileList::FileList(QWidget *parent)
    : MaterialCard(Kind::elevated, parent)
    , m_table(new MaterialTableView({.headingRowHeight = kHeadingHeight,
                                     .dataRowHeight = kRowHeight,
                                     .minimumWidth = kMinimumWidth},
                                    this))
    , m_source(new FileRows(m_table))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    m_table->setModel(m_source);
    // Clicking a cell selects nothing: the table only shows the files.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    CatalogueName::setName(m_table, QStringLiteral("a11y.tables.fileManager"));
    // Row numbers here index the list FileRows got from its own fileEntries() call, so both calls
    // must return the same entries in the same order.
    const QList<FileEntry> files = fileEntries();
    for (int row = 0; row < files.size(); ++row)
        _buildCells(row, files[row]);
    // Tall enough for the heading and every row, so the table never scrolls vertically: 8 files
    // give 56 + 480 + 2 = 538.
    m_table->setFixedHeight(kHeadingHeight + int(files.size()) * kRowHeight + 2);
}

QString FileList::avatarPicture(const QString &fileName)
{
    // Keeps everything before the last dot: "avatar-1.jpg" gives "avatars/avatar-1".
    return QStringLiteral("avatars/") + QFileInfo(fileName).completeBaseName();
}

QStringList FileList::sharedWithPictures(int row) const
{
    QStringList out;
    QWidget *cell = m_table->indexWidget(m_source->index(row, sharedWith));
    // A row with no placed cell, such as one out of range, gives an empty list.
    if (!cell)
        return out;
    for (const PictureAvatar *avatar : cell->findChildren<PictureAvatar *>())
        out << avatar->picture();
    return out;
}

void FileList::_buildCells(int row, const FileEntry &file)
{
    auto *nameCell = new QWidget;
    QHBoxLayout *nameRow = cellRow(nameCell);
    nameRow->addWidget(
        new ThemedIcon(file.icon, kIconSize, iconColor, MaterialIcon::Variant::filled, nameCell));
    nameRow->addSpacing(kGap);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Stretches above and below centre the name and size pair vertically in the 60-high row.
    texts->addStretch(1);
    auto *title = new ElidedLabel(file.name, TextStyleRole::bodyMedium, nameCell);
    title->setBold(true);
    texts->addWidget(title);
    auto *size = new ElidedLabel(file.size, TextStyleRole::bodySmall, nameCell);
    size->setColor(grey);
    texts->addWidget(size);
    texts->addStretch(1);
    // The texts take the width left beside the icon.
    nameRow->addLayout(texts, 1);
    m_table->setIndexWidget(m_source->index(row, name), nameCell);

    auto *ownerCell = new QWidget;
    QHBoxLayout *ownerRow = cellRow(ownerCell);
    // Every owner shows the same picture.
    ownerRow->addWidget(
        new PictureAvatar(avatarPicture(QStringLiteral("avatar-1.jpg")), kAvatarRadius, ownerCell));
    ownerRow->addSpacing(kGap);
    ownerRow->addWidget(new ElidedLabel(file.owner, TextStyleRole::bodyMedium, ownerCell), 1);
    m_table->setIndexWidget(m_source->index(row, owner), ownerCell);

    auto *sharedCell = new QWidget;
    QHBoxLayout *sharedRow = cellRow(sharedCell);
    // One avatar of radius 12 per person, each followed by a gap of 4. The stretch keeps them at
    // the leading end.
    for (const QString &person : file.sharedWith) {
        sharedRow->addWidget(new PictureAvatar(avatarPicture(person), kAvatarRadius, sharedCell));
        sharedRow->addSpacing(kAvatarGap);
    }
    sharedRow->addStretch(1);
    m_table->setIndexWidget(m_source->index(row, sharedWith), sharedCell);

    auto *actionCell = new QWidget;
    QHBoxLayout *actionRow = cellRow(actionCell);
    // This cell starts 8 nearer the edge than the other cells and has no trailing padding.
    actionRow->setContentsMargins(TableMetrics::kCellPadding - kGap, 0, 0, 0);
    actionRow->addWidget(new BarIconButton(QStringLiteral("star_border"), QStringLiteral("Star"),
                                           iconColor, actionCell));
    actionRow->addWidget(new BarIconButton(QStringLiteral("more_vert"), QStringLiteral("More"),
                                           iconColor, actionCell));
    actionRow->addStretch(1);
    m_table->setIndexWidget(m_source->index(row, action), actionCell);
}
