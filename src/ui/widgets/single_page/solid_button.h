#pragma once

#include <QPushButton>
#include <functional>

#ifndef Q_MOC_RUN
#include "theme/data/corner_radius.h"
#include "theme/data/theme_enums.h"
#endif

// A push button in colours of its own rather than the button theme's, as the single pages use
// them on coloured bands: a background (transparent for a text link), a text and icon colour, a
// corner radius (a stadium by default), padding and a text style. The colours are asked for at
// paint time, so they follow theme changes. Hover and press show a state layer of the text colour;
// an elevation gives it a shadow.
class SolidButton : public QPushButton
{
    Q_OBJECT

public:
    using Color = std::function<QColor()>;
#ifndef Q_MOC_RUN
    using Radius = std::function<quillary::CornerRadius()>;
#endif

    explicit SolidButton(const QString &text = QString(), QWidget *parent = nullptr);

    void setColors(Color background, Color foreground);
    void setPadding(int horizontal, int vertical);
    // Corner radius; negative: half the height.
    void setRadius(qreal radius);
#ifndef Q_MOC_RUN
    // Corner radius asked for at paint time (a theme's), so that it follows theme changes.
    void setRadius(Radius radius);
#endif
    void setElevation(qreal elevation);
    // The icon after the text (a drop-down arrow) instead of before it.
    void setIconAtEnd(bool atEnd);
    // The text style, optionally at a pixel size and weight of its own.
    void setTextStyle(quillary::TextStyleRole role, int pixelSize = 0,
                      QFont::Weight weight = QFont::Medium);

    QColor background() const;
    QColor foreground() const;
    // The corner radius painted at the button's current size.
    qreal cornerRadius() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QFont textFont() const;
    QRectF shapeRect() const;
    qreal radiusFor(const QRectF &shape) const;

    Color m_background;
    Color m_foreground;
    int m_padH = 24;
    int m_padV = 10;
    qreal m_radius = -1;
#ifndef Q_MOC_RUN
    Radius m_radiusOf;
#endif
    qreal m_elevation = 0;
    bool m_iconAtEnd = false;
    quillary::TextStyleRole m_role = quillary::TextStyleRole::labelLarge;
    int m_pixelSize = 0;
    QFont::Weight m_weight = QFont::Medium;
    // The focus layer shows only for focus that came from the keyboard.
    bool m_keyboardFocus = false;
};
