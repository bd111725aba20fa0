#pragma once

#include <QWidget>

// The value box at the end of a settings slider: a small heading over the value in bold, both
// at font size 11 and centred, `width` wide with 5 of end padding.
class SliderValueBox : public QWidget
{
    Q_OBJECT

public:
    explicit SliderValueBox(QWidget *parent = nullptr);

    void setHeading(const QString &heading);
    QString heading() const { return m_heading; }
    void setValueText(const QString &text);
    QString valueText() const { return m_value; }
    void setBoxWidth(int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont headingFont() const;
    QFont valueFont() const;

    QString m_heading;
    QString m_value;
    int m_width = 60;
};
