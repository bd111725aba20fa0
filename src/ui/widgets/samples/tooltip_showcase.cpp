/*
 * Puts three labels in a WrapLayout, each with a tooltip of one, two or three lines; the newline
 * characters split each tooltip into lines.
 */
#include "ui/widgets/samples/tooltip_showcase.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"

TooltipShowcase::TooltipShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 16, 8);
    const struct
    {
        const char *text;
        const char *tip;
    } rows[] = {{"Text with tooltip", "Current tooltip theme"},
                {"Text with two row tooltip", "Tooltips can have\ntwo rows"},
                {"Text with three row tooltip", "Tooltips can have\nthree rows\nof text"}};
    for (const auto &r : rows) {
        auto *label = new ThemedLabel(QString::fromLatin1(r.text),
                                      quillary::TextStyleRole::bodyMedium, this);
        label->setToolTip(QString::fromLatin1(r.tip));
        // Tab focus lets keyboard users reach the labels, while clicking does not focus them.
        label->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(label);
    }
}
