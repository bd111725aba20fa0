/*
 * Builds the chip showcase: the five chip kinds in a wrapping flow, first all enabled and then all
 * disabled, so ten chips in total. The chips are direct children of the widget, so chips() finds
 * them by a child lookup instead of keeping a list. A chip removed by its delete action drops out
 * of that lookup once it has been destroyed.
 */
#include "ui/widgets/surfaces/chip_showcase.h"

#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_chip.h"

ChipShowcase::ChipShowcase(QWidget *parent)
    : QWidget(parent)
    , m_layout(new WrapLayout(this, 8, 8))
{
    using Kind = MaterialChip::Kind;
    const struct
    {
        Kind kind;
        const char *text;
        const char *icon;
        bool selected;
    } chips[] = {{Kind::suggestion, "Chip", "", false},
                 {Kind::assist, "ActionChip", "event", false},
                 {Kind::filter, "FilterChip", "", true},
                 {Kind::choice, "ChoiceChip", "", true},
                 {Kind::input, "InputChip", "person", false}};
    for (const bool enabled : {true, false}) {
        for (const auto &c : chips) {
            auto *chip = new MaterialChip(c.kind, QString::fromLatin1(c.text), this);
            chip->setLeadingIcon(QString::fromLatin1(c.icon));
            // Disabled copies are never checked, so FilterChip and ChoiceChip look selected only
            // in the enabled row.
            chip->setChecked(c.selected && enabled);
            chip->setEnabled(enabled);
            if (chip->isDeletable())
                connect(chip, &MaterialChip::deleteRequested, chip, [chip] {
                    chip->hide();
                    // deleteLater waits until control returns to the event loop, so the chip is
                    // not destroyed while it is still emitting deleteRequested.
                    chip->deleteLater();
                });
            m_layout->addWidget(chip);
        }
    }
}

QList<MaterialChip *> ChipShowcase::chips() const
{
    return findChildren<MaterialChip *>(Qt::FindDirectChildrenOnly);
}
