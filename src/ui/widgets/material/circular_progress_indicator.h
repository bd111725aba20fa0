#pragma once

#include <QWidget>
#include <optional>

// The Material circular progress indicator: an arc in the primary colour, determinate (a value
// 0..1) or indeterminate (a turning arc that grows and shrinks, on the shared animation driver).
class CircularProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit CircularProgressIndicator(QWidget *parent = nullptr);

    // Empty: indeterminate.
    void setValue(std::optional<qreal> value);
    std::optional<qreal> value() const { return m_value; }
    // Width of the arc (4 unless set).
    void setStrokeWidth(qreal width);
    qreal strokeWidth() const { return m_stroke; }

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<qreal> m_value;
    qreal m_stroke = 4;
};
