#pragma once

#include "ui/style/value_animator.h"

#include <QColor>
#include <QWidget>

// One shape sample of the "Components Shape" card: a 200x90 shape filled with primaryContainer
// (primary without one) and its name centred in onPrimaryContainer; colour changes fade over
// 200 ms.
class ShapeSample : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { rounded, squircle, continuous, stadium, squircleStadium, beveled };

    ShapeSample(Kind kind, const QString &label, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString label() const { return m_label; }
    void setRadius(qreal radius);
    qreal radius() const { return m_radius; }

    // The outline of the shape in `rect` at `radius`.
    static QPainterPath path(Kind kind, const QRectF &rect, qreal radius);

    QSize sizeHint() const override { return QSize(200, 90); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followTheme();

    Kind m_kind;
    QString m_label;
    qreal m_radius = 12;
    QColor m_fillFrom;
    QColor m_fillTo;
    QColor m_textFrom;
    QColor m_textTo;
    ValueAnimator m_fade;
};
