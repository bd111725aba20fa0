#pragma once

#include "ui/style/shape_border.h"

// A rounded rectangle whose corners blend into the sides without a visible join (a squircle).
// It has no outline of its own: it only defines the path to fill and clip to.
class SquircleBorder final : public ShapeBorder
{
public:
    explicit SquircleBorder(qreal radius = 0);

    qreal radius() const { return m_radius; }
    // The corner size actually used for `rect`: the radius (negatives as zero) limited to what the
    // rectangle's short side allows.
    static qreal limitedRadius(qreal radius, const QRectF &rect);

    QPainterPath outerPath(const QRectF &rect) const override;
    QPainterPath innerPath(const QRectF &rect) const override { return outerPath(rect); }
    std::shared_ptr<const ShapeBorder> scale(qreal t) const override;
    std::shared_ptr<const ShapeBorder> lerpFrom(const ShapeBorder *a, qreal t) const override;
    std::shared_ptr<const ShapeBorder> lerpTo(const ShapeBorder *b, qreal t) const override;
    bool equals(const ShapeBorder &other) const override;
    QString toString() const override;
    void paint(QPainter &, const QRectF &) const override { }

private:
    qreal m_radius;
};
