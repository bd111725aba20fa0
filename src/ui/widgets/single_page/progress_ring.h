#pragma once

#include <QColor>
#include <QWidget>

// A determinate circular progress ring with its percentage in the middle: a full track ring, the
// progress arc over it from twelve o'clock clockwise, and the percentage, truncated (0.929 shows
// "92%"), in bold.
class ProgressRing : public QWidget
{
    Q_OBJECT

public:
    ProgressRing(qreal fraction, int diameter, QWidget *parent = nullptr);

    qreal fraction() const { return m_fraction; }
    void setDiameter(int diameter);
    void setColors(const QColor &track, const QColor &progress, const QColor &text);
    QString text() const { return percentText(m_fraction); }

    // The fraction × 100 truncated to a whole number, then "%".
    static QString percentText(qreal fraction);
    static constexpr qreal kStroke = 8;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_fraction;
    int m_diameter;
    QColor m_track = QColor(255, 255, 255, 61);
    QColor m_progress;
    QColor m_text = Qt::white;
};
