#pragma once

#include <QStringList>
#include <QWidget>

// Round pictures of the asset set overlapping in a row: each of radius 25, placed 30 from the
// previous one.
class SupportAvatars : public QWidget
{
    Q_OBJECT

public:
    explicit SupportAvatars(QStringList pictures, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    static constexpr int kRadius = 25;
    static constexpr int kStep = 30;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_pictures;
};
