#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;

// The outline of one side of a shape: colour, width and whether it is drawn at all.
struct BorderSide
{
    enum class Style { none, solid };

    QColor color = QColor(Qt::black);
    qreal width = 1.0;
    Style style = Style::solid;

    static BorderSide none() { return {QColor(Qt::black), 0.0, Style::none}; }
    // The side with its width times `t` (a width of zero or less draws nothing).
    BorderSide scale(qreal t) const;
    static BorderSide lerp(const BorderSide &a, const BorderSide &b, qreal t);
    QString toString() const;
    friend bool operator==(const BorderSide &, const BorderSide &) = default;
};

// A shape that surfaces fill, clip to and outline: a path for any rectangle, scaling and
// interpolation for animated shape changes, equality, and painting of its own outline.
class ShapeBorder
{
public:
    virtual ~ShapeBorder() = default;

    // The outline of the shape in `rect`; the inner path lies inside the shape's own border.
    virtual QPainterPath outerPath(const QRectF &rect) const = 0;
    virtual QPainterPath innerPath(const QRectF &rect) const = 0;
    virtual std::shared_ptr<const ShapeBorder> scale(qreal t) const = 0;
    // This shape at `t` on the way from `a` (null: from no shape); null when this shape cannot
    // interpolate from `a`, and the caller falls back to a plain cross-over.
    virtual std::shared_ptr<const ShapeBorder> lerpFrom(const ShapeBorder *a, qreal t) const = 0;
    // This shape at `t` on the way to `b`; null as above.
    virtual std::shared_ptr<const ShapeBorder> lerpTo(const ShapeBorder *b, qreal t) const = 0;
    virtual bool equals(const ShapeBorder &other) const = 0;
    virtual QString toString() const = 0;
    // Paints the shape's own outline (shapes without one paint nothing).
    virtual void paint(QPainter &painter, const QRectF &rect) const = 0;

    friend bool operator==(const ShapeBorder &a, const ShapeBorder &b) { return a.equals(b); }
};
