#pragma once

#include <QColor>
#include <QWidget>

// A small chip with a number: the text in one colour on a filled rounded box of another.
class CountChip : public QWidget
{
    Q_OBJECT

public:
    CountChip(const QString &text, const QColor &textColor, const QColor &fill,
              QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_textColor;
    QColor m_fill;
};
