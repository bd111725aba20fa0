#pragma once

#include "ui/widgets/material/themed_label.h"

#ifndef Q_MOC_RUN
#include "theme/data/theme_data.h"
#endif

// Text of a settings row in one of the theme's text styles: its colour comes from the theme
// while enabled and is onSurface at 38 % while disabled.
class TileText : public ThemedLabel
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    TileText(const QString &text, quillary::TextStyleRole role,
             std::function<QColor(const quillary::ThemeData &)> color, QWidget *parent = nullptr);
#endif
    // Sets the text only when it differs (a change lays the page out again).
    void setTextIfChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColor();

    std::function<QColor(const quillary::ThemeData &)> m_enabledColor;
};
