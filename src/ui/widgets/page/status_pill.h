#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace quillary {
struct ThemeData;
}

// A small rounded label of the dashboards: its text (size 12 unless set) and an optional 16-pixel
// Material icon in one colour, on the same colour at a low opacity. The colour is fixed or read
// from the installed theme at paint time.
class StatusPill : public QWidget
{
    Q_OBJECT

public:
    using ColorFn = std::function<QColor(const quillary::ThemeData &)>;

    StatusPill(const QString &text, const QColor &color, qreal backgroundOpacity = 0.1,
               QWidget *parent = nullptr);
    StatusPill(const QString &text, ColorFn color, qreal backgroundOpacity = 0.1,
               QWidget *parent = nullptr);

    void setIcon(const QString &materialIconName);
    void setRadius(qreal radius);
    void setPixelSize(int pixelSize);
    void setPadding(const QMargins &padding);

    QString text() const { return m_text; }
    QColor color() const;
    QColor backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // A new theme may bring other fonts: the size is asked for again.
    void changeEvent(QEvent *event) override;

private:
    QFont textFont() const;

    QString m_text;
    ColorFn m_color;
    qreal m_backgroundOpacity;
    QString m_icon;
    qreal m_radius = 12;
    int m_pixelSize = 12;
    QMargins m_padding {8, 3, 8, 3};
};
