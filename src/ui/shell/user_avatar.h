#pragma once

#include <QWidget>

// A round avatar of the demonstration user: the initials on the primary container colour.
class UserAvatar : public QWidget
{
    Q_OBJECT

public:
    explicit UserAvatar(int radius, QWidget *parent = nullptr);

    // Paints the avatar into `rect` (used by buttons that draw it themselves).
    static void paint(QPainter &painter, const QRectF &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
};
