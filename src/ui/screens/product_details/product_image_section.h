#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>
#include <functional>

class QVBoxLayout;

// A thumbnail of the product gallery: the picture covering a square, padded by 4 inside a
// 1.5-wide border with corners of 8, deep purple while it is the selected picture, light grey
// otherwise. Pressing it selects it.
class ProductThumbnail : public QAbstractButton
{
    Q_OBJECT

public:
    ProductThumbnail(const QString &path, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setSide(int side);
    int side() const { return m_side; }
    // The border's colour for the selected and the other thumbnails.
    static QColor selectedBorder();
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    int m_side = 80;
};

// The large picture of the gallery: the picture fitted in a white box with a light grey border,
// corners of 12 and a padding of 8, as high as it is wide. A picture that cannot be loaded shows
// the image_not_supported icon (50, grey) instead.
class ProductMainPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ProductMainPicture(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    bool hasPicture() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {300, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
};

// The picture gallery of the product details: a column of thumbnails, one per picture, then 16
// of space and the selected picture large. Tapping a thumbnail reports its index.
class ProductImageSection : public QWidget
{
    Q_OBJECT

public:
    ProductImageSection(const QStringList &paths, int selected, std::function<void(int)> onTap,
                        QWidget *parent = nullptr);

    void setSelected(int index);
    int selected() const { return m_selected; }
    // Thumbnails cover squares of 80 in windows wider than 800, of 60 otherwise.
    void setWindowWidth(int windowWidth);
    static int thumbnailSide(int windowWidth) { return windowWidth > 800 ? 80 : 60; }

    const QList<ProductThumbnail *> &thumbnails() const { return m_thumbnails; }
    ProductMainPicture *mainPicture() const { return m_main; }

    // The asset picture a path names: "assets/images/jacket1.jpeg" is "photos/jacket1".
    static QString pictureName(const QString &path);

private:
    QStringList m_paths;
    int m_selected;
    QList<ProductThumbnail *> m_thumbnails;
    ProductMainPicture *m_main;
};
