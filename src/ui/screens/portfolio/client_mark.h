#pragma once

#include <QWidget>

// A client's mark in the "Trusted by" band: a plain geometric emblem and two rounded bars in the
// place of a name, in white at 54 %. The marks are our own and name no one; `Shape` tells the five
// apart.
class ClientMark : public QWidget
{
    Q_OBJECT

public:
    enum class Shape { circle, square, triangle, hexagon, diamond };

    static constexpr int kHeight = 32;
    static constexpr int kWidth = 132;
    static constexpr int kShapeCount = 5;

    explicit ClientMark(Shape shape, QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
};
