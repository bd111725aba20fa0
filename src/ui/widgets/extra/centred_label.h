#pragma once

#include "theme/data/theme_enums.h"
#include "ui/widgets/material/themed_label.h"

// A wrapping, centred label in one of the theme's text styles.
inline ThemedLabel *centredLabel(const QString &text, quillary::TextStyleRole role,
                                 QWidget *parent = nullptr)
{
    auto *label = new ThemedLabel(text, role, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
