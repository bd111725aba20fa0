#pragma once

#include <QWidget>

#ifndef Q_MOC_RUN
#include "theme/data/theme_enums.h"
#endif

// Text in one of the theme's text styles whose glyphs are filled with a fixed violet-to-pink
// gradient running from the top left to the bottom right of the text.
class GradientText : public QWidget
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    GradientText(const QString &text, quillary::TextStyleRole style, QWidget *parent = nullptr);
#endif

    QString text() const
    {
        return m_text;
    }
    void setText(const QString &text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override
    {
        return sizeHint();
    }

    // The gradient's colours, spread evenly.
    static QList<QColor> gradientColors();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont textFont() const;

    QString m_text;
    int m_style;
};
