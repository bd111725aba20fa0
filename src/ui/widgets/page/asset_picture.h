#pragma once

#include <QWidget>

// A picture of the application's asset set (AppAssets) shown at a fixed height and contained in
// the width it gets, centred, or covering its whole box; optionally with rounded corners. A
// neutral placeholder when the set has no such picture.
class AssetPicture : public QWidget
{
    Q_OBJECT

public:
    AssetPicture(const QString &name, int height, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    void setPictureHeight(int height);
    // Fills the whole box, centred, cutting off what overflows, instead of fitting inside it.
    void setCover(bool cover);
    // Corners rounded by `radius`; the picture is clipped to them.
    void setCornerRadius(qreal radius);
    bool covers() const { return m_cover; }
    qreal cornerRadius() const { return m_radius; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    int m_height;
    bool m_cover = false;
    qreal m_radius = 0;
};
