#pragma once

#include <QFrame>

// A Material card surface: the theme's card colour and radius, tinted and shadowed for its
// elevation. A plain container for other widgets.
class SurfaceCard : public QFrame
{
    Q_OBJECT

public:
    explicit SurfaceCard(qreal elevation = 1, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_elevation;
};
