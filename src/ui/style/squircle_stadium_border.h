#pragma once

#include "ui/style/shape_border.h"

// A pill whose round ends blend into the straight sides like a squircle, with an optional
// outline.
class SquircleStadiumBorder final : public ShapeBorder
{
public:
    explicit SquircleStadiumBorder(BorderSide side = BorderSide::none());

    const BorderSide &side() const { return m_side; }
    // Whether the stadium of `rect` (with a border of `sideWidth`) runs along its width.
    static bool isHorizontal(const QRectF &rect, qreal sideWidth);

    QPainterPath outerPath(const QRectF &rect) const override;
    QPainterPath innerPath(const QRectF &rect) const override;
    std::shared_ptr<const ShapeBorder> scale(qreal t) const override;
    std::shared_ptr<const ShapeBorder> lerpFrom(const ShapeBorder *a, qreal t) const override;
    std::shared_ptr<const ShapeBorder> lerpTo(const ShapeBorder *b, qreal t) const override;
    bool equals(const ShapeBorder &other) const override;
    QString toString() const override;
    void paint(QPainter &painter, const QRectF &rect) const override;

    // The stadium path of `rect` for a side of width `sideWidth`.
    static QPainterPath stadiumPath(const QRectF &rect, qreal sideWidth);

private:
    BorderSide m_side;
};
