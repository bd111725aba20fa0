/*
 * Lays out one folder entry as an elevated card: an icon, a column with the name over the size,
 * and a trailing button. The entry is copied into the card, so folder() returns the card's own
 * copy.
 */
#include "ui/screens/file_manager/folder_card.h"

#include "theme/data/theme_data.h"
#include "ui/style/material_colors.h"
#include "ui/widgets/material/elided_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/page/themed_icon.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 8;
constexpr int kIconSize = 40;
constexpr int kIconGap = 16;
} // namespace

FolderCard::FolderCard(const FolderEntry &folder, QWidget *parent)
    : MaterialCard(Kind::elevated, parent)
    , m_folder(folder)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(0);
    row->addWidget(new ThemedIcon(
        folder.icon, kIconSize,
        [](const quillary::ThemeData &theme) { return theme.colorScheme.primary().toQColor(); },
        MaterialIcon::Variant::filled, this));
    row->addSpacing(kIconGap);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The stretches above and below centre the two text lines vertically next to the icon, which
    // is taller.
    texts->addStretch(1);
    auto *name = new ElidedLabel(folder.name, TextStyleRole::titleSmall, this);
    name->setBold(true);
    texts->addWidget(name);
    auto *size = new ElidedLabel(folder.size, TextStyleRole::bodySmall, this);
    size->setColor(
        [](const quillary::ThemeData &) { return QColor::fromRgba(MaterialColors::grey); });
    texts->addWidget(size);
    texts->addStretch(1);
    // Stretch 1 gives the text column all the spare width; the button stays at its own size at the
    // end.
    row->addLayout(texts, 1);
    m_more = new BarIconButton(
        QStringLiteral("more_vert"), QStringLiteral("More"),
        [](const quillary::ThemeData &theme) {
            return theme.colorScheme.onSurfaceVariant().toQColor();
        },
        this);
    row->addWidget(m_more);
    setAccessibleName(folder.name);
}
