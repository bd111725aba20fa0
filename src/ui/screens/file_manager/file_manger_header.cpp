/*
 * Builds the header as one outer box layout holding a title row, a spacer and a filter row, and
 * switches that box between side by side and stacked as space changes. arrange compares the
 * current width with the width both rows prefer. It runs on each resize and whenever the menu
 * button is shown or hidden, because the button changes the title row's width. A click on the menu
 * button is re-emitted as menuRequested.
 */
#include "ui/screens/file_manager/file_manger_header.h"

#include "theme/data/theme_data.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"

#include <QBoxLayout>
#include <QComboBox>

using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 16;
constexpr int kFilterGap = 16;
constexpr int kGap = 8;
} // namespace

FileMangerHeader::FileMangerHeader(QWidget *parent)
    : QWidget(parent)
{
    // The Maximum vertical policy stops the header from growing taller than its size hint inside
    // the page's column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_outer = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_outer->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_outer->setSpacing(0);

    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(0);
    m_menu = new BarIconButton(
        QStringLiteral("menu"), QStringLiteral("Menu"),
        [](const quillary::ThemeData &theme) { return theme.colorScheme.onSurface().toQColor(); },
        this);
    m_titleRow->addWidget(m_menu);
    auto *title = new ThemedLabel(QStringLiteral("File Manager"), TextStyleRole::titleLarge, this);
    title->setColor(
        [](const quillary::ThemeData &) { return QColor::fromRgba(MaterialColors::grey); });
    m_titleRow->addWidget(title);

    m_filterRow = new QHBoxLayout;
    m_filterRow->setSpacing(kGap);
    m_filterRow->addStretch(1);
    auto *filterBy = new ThemedLabel(QStringLiteral("Filter By:"), TextStyleRole::bodyMedium, this);
    m_filterRow->addWidget(filterBy);
    m_type = _buildDropDown(
        {QStringLiteral("File Type"), QStringLiteral("Date"), QStringLiteral("Size")});
    filterBy->setBuddy(m_type);
    m_count = _buildDropDown({QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")});
    m_filterRow->addWidget(m_type);
    m_filterRow->addWidget(m_count);

    m_outer->addLayout(m_titleRow);
    m_outer->addSpacing(kFilterGap);
    // Stretch 1 gives the filter row the leftover width, and the row's leading stretch then pushes
    // the filters to the end.
    m_outer->addLayout(m_filterRow, 1);
    connect(m_menu, &BarIconButton::clicked, this, &FileMangerHeader::menuRequested);
}

QComboBox *FileMangerHeader::_buildDropDown(const QStringList &entries)
{
    auto *combo = new QComboBox(this);
    Material::setComboKind(combo, Material::ComboKind::dropdownButton);
    combo->addItems(entries);
    // A choice changes nothing: the drop-down keeps showing its first entry.
    connect(combo, &QComboBox::activated, combo, [combo] { combo->setCurrentIndex(0); });
    return combo;
}

void FileMangerHeader::setMenuButtonShown(bool shown)
{
    m_menu->setVisible(shown);
    arrange();
}

bool FileMangerHeader::isWrapped() const
{
    return m_outer->direction() == QBoxLayout::TopToBottom;
}

void FileMangerHeader::arrange()
{
    // Width needed side by side, with the gap and both paddings; e.g. rows of 200 and 300 need 200
    // + 16 + 300 + 32 = 548, so a header 540 wide wraps.
    const int needed = m_titleRow->sizeHint().width() + kFilterGap + m_filterRow->sizeHint().width()
        + 2 * kPadding;
    const bool wrap = width() < needed;
    // An unchanged decision returns early, which avoids invalidating the layout on every resize.
    if (wrap == isWrapped())
        return;
    m_outer->setDirection(wrap ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Item 1 is the spacer added between the two rows in the constructor, so this depends on that
    // order. Side by side it becomes a horizontal gap of 16; when stacked it becomes a vertical
    // gap of 8.
    m_outer->itemAt(1)->spacerItem()->changeSize(wrap ? 0 : kFilterGap, wrap ? kGap : 0);
    m_outer->invalidate();
}

void FileMangerHeader::resizeEvent(QResizeEvent *event)
{
    // The base handler runs before arrange, so width() already reports the new size.
    QWidget::resizeEvent(event);
    arrange();
}
