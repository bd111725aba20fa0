#pragma once

#include <QLabel>
#include <functional>

#ifndef Q_MOC_RUN
#include "theme/data/theme_enums.h"
#endif

namespace quillary {
struct ThemeData;
}

// A label in one of the theme's text styles; it follows theme changes.
class ThemedLabel : public QLabel
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    explicit ThemedLabel(const QString &text, quillary::TextStyleRole role,
                         QWidget *parent = nullptr);
#endif
    // The text colour, read from the theme whenever it changes (the palette's otherwise).
    void setColor(std::function<QColor(const quillary::ThemeData &)> color);
    // A fixed font size in pixels instead of the text style's own (0: the style's).
    void setPixelSize(int pixelSize);
    // A fixed weight instead of the text style's own (0: the style's).
    void setWeight(int weight);
    // Bold instead of the text style's own weight (setWeight(QFont::Bold)).
    void setBold(bool bold);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();
    void alignToReadingDirection();

    int m_role;
    int m_pixelSize = 0;
    int m_weight = 0;
    std::function<QColor(const quillary::ThemeData &)> m_color;
};
