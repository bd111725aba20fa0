/*
 * Creates a wrapping title-style label fixed at 16 pixels, without a parent, for the caller to
 * place.
 */
#include "ui/screens/common/showcase_heading.h"

#include "ui/widgets/material/themed_label.h"

ThemedLabel *showcaseHeading(const QString &text)
{
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::titleMedium);
    label->setPixelSize(16);
    label->setWordWrap(true);
    return label;
}
