/*
 * Draws the product gallery: checkable thumbnail buttons and a square main picture that paints a
 * named asset or a placeholder icon. ProductImageSection does not change the selection when a
 * thumbnail is clicked. It only reports the index through onTap, and its owner calls setSelected,
 * which checks the matching thumbnail and loads that path into the main picture. Paths are turned
 * into asset names by pictureName.
 */
#include "ui/screens/product_details/product_image_section.h"

#include "ui/style/app_assets.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr qreal kThumbBorder = 1.5;
constexpr int kThumbPadding = 4;
constexpr qreal kThumbRadius = 8;
constexpr int kThumbGap = 8; // below each thumbnail
constexpr int kGalleryGap = 16;
constexpr qreal kMainRadius = 12;
constexpr int kMainPadding = 8;
constexpr int kMissingIcon = 50;
constexpr QRgb kDeepPurple = 0xFF673AB7;

// A side of 80 gives 80 + 2 × 4 + 2 × 2 = 92, since the 1.5 border is rounded up to 2 per side.
int thumbnailExtent(int side)
{
    return side + 2 * kThumbPadding + 2 * int(std::ceil(kThumbBorder));
}
} // namespace

ProductThumbnail::ProductThumbnail(const QString &path, QWidget *parent)
    : QAbstractButton(parent)
    , m_path(path)
{
    // Checked state is not exclusive among the buttons; setSelected sets it on every thumbnail
    // itself.
    setCheckable(true);
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QFileInfo(path).fileName());
    // Applies the default side of 80 so the button has its fixed size from the start.
    setSide(m_side);
}

void ProductThumbnail::setSide(int side)
{
    m_side = side;
    setFixedSize(thumbnailExtent(side), thumbnailExtent(side));
    update();
}

QColor ProductThumbnail::selectedBorder()
{
    return QColor::fromRgba(kDeepPurple);
}

QColor ProductThumbnail::borderColor() const
{
    return isChecked() ? selectedBorder() : QColor::fromRgba(MaterialColors::grey300);
}

void ProductThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the border width inside the edge keeps the 1.5-wide stroke within the widget.
    const QRectF box = QRectF(rect()).adjusted(kThumbBorder / 2, kThumbBorder / 2,
                                               -kThumbBorder / 2, -kThumbBorder / 2);
    painter.setPen(QPen(borderColor(), kThumbBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, kThumbRadius, kThumbRadius);
    // The picture starts after the whole border and the padding, at 5.5, and covers a square of
    // the current side.
    const QRectF picture(QPointF(kThumbBorder + kThumbPadding, kThumbBorder + kThumbPadding),
                         QSizeF(m_side, m_side));
    AppAssets::paintCover(&painter, picture, ProductImageSection::pictureName(m_path));
    // The focus outline is drawn 2 wide over the border in the palette's highlight colour.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kThumbRadius, kThumbRadius);
    }
}

ProductMainPicture::ProductMainPicture(QWidget *parent)
    : QWidget(parent)
{
    // Expanding width plus height-for-width lets a layout make the picture as high as it is wide.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProductMainPicture::setPath(const QString &path)
{
    m_path = path;
    setAccessibleName(QFileInfo(path).fileName());
    update();
}

bool ProductMainPicture::hasPicture() const
{
    return AppAssets::exists(ProductImageSection::pictureName(m_path));
}

void ProductMainPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(MaterialColors::grey300), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, kMainRadius, kMainRadius);
    const QRectF inside = box.adjusted(kMainPadding, kMainPadding, -kMainPadding, -kMainPadding);
    // When the asset is missing, a 50 by 50 icon is centred in the padded area instead.
    if (hasPicture()) {
        AppAssets::paint(&painter, inside, ProductImageSection::pictureName(m_path));
        return;
    }
    QRectF icon(0, 0, kMissingIcon, kMissingIcon);
    icon.moveCenter(inside.center());
    MaterialIcon::paint(painter, icon, QStringLiteral("image_not_supported"),
                        QColor::fromRgba(MaterialColors::grey));
}

// One thumbnail is made per path. Each click calls onTap with the index captured at creation. The
// stretch under the column keeps the thumbnails at the top.
ProductImageSection::ProductImageSection(const QStringList &paths, int selected,
                                         std::function<void(int)> onTap, QWidget *parent)
    : QWidget(parent)
    , m_paths(paths)
    , m_selected(selected)
    , m_main(new ProductMainPicture(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGalleryGap);
    auto *column = new QVBoxLayout;
    column->setSpacing(kThumbGap);
    for (int i = 0; i < paths.size(); ++i) {
        auto *thumb = new ProductThumbnail(paths[i], this);
        connect(thumb, &QAbstractButton::clicked, this, [onTap, i] { onTap(i); });
        column->addWidget(thumb);
        m_thumbnails << thumb;
    }
    column->addStretch(1);
    row->addLayout(column);
    row->addWidget(m_main, 1, Qt::AlignTop);
    // Applies the starting selection so one thumbnail is checked and the main picture shows its
    // path.
    setSelected(selected);
}

// An index outside the list checks no thumbnail, and QList::value gives an empty path to the main
// picture.
void ProductImageSection::setSelected(int index)
{
    m_selected = index;
    for (int i = 0; i < m_thumbnails.size(); ++i)
        m_thumbnails[i]->setChecked(i == index);
    m_main->setPath(m_paths.value(index));
}

void ProductImageSection::setWindowWidth(int windowWidth)
{
    const int side = thumbnailSide(windowWidth);
    for (ProductThumbnail *thumb : std::as_const(m_thumbnails))
        thumb->setSide(side);
}

// Only the last suffix and the directories are dropped, so "a/b.tar.gz" gives "photos/b.tar".
QString ProductImageSection::pictureName(const QString &path)
{
    return QStringLiteral("photos/") + QFileInfo(path).completeBaseName();
}
