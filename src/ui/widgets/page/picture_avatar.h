#pragma once

#include <QWidget>

// A round picture from the asset catalogue (a placeholder while the picture is missing).
class PictureAvatar : public QWidget
{
    Q_OBJECT

public:
    PictureAvatar(const QString &picture, int radius, QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    int m_radius;
};
