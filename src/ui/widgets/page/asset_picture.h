#pragma once

#include <QWidget>

// A picture of the application's asset set (AppAssets) shown at a fixed height and contained in
// the width it gets, centred; a neutral placeholder when the set has no such picture.
class AssetPicture : public QWidget
{
    Q_OBJECT

public:
    AssetPicture(const QString &name, int height, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    void setPictureHeight(int height);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    int m_height;
};
