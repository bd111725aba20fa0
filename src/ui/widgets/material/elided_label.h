#pragma once

#include "ui/widgets/material/themed_label.h"

// One line of text in a theme text style, cut with an ellipsis where it has too little room. The
// line keeps its own direction (an English title on an Arabic page ends in the ellipsis on the
// right) and stands at the reading direction's start.
class ElidedLabel : public ThemedLabel
{
    Q_OBJECT

public:
    using ThemedLabel::ThemedLabel;

    // Whole where there is room; down to an ellipsis where there is not.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
