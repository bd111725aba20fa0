/*
 * Builds a wrapping row of checkable choice chips whose selection the row keeps: chip 0 starts
 * checked, each click goes through tap, which picks the new index, and select rechecks every chip,
 * emitting selectedIndexChanged only when the index moved.
 */
#include "ui/widgets/page/choice_chip_row.h"

#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_chip.h"

ChoiceChipRow::ChoiceChipRow(const QStringList &labels, int spacing, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, spacing, spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < labels.size(); ++i) {
        auto *chip = new MaterialChip(MaterialChip::Kind::choice, labels[i], this);
        chip->setCheckable(true);
        chip->setChecked(i == 0);
        // The chip's own toggle is replaced by the row's rule.
        connect(chip, &QAbstractButton::clicked, this, [this, i] { tap(i); });
        layout->addWidget(chip);
        m_chips << chip;
    }
}

void ChoiceChipRow::tap(int index)
{
    // With chip 2 selected, tapping 2 selects 0; tapping 0 while 0 is selected keeps 0 and emits
    // nothing.
    select(index == m_selected ? 0 : index);
}

void ChoiceChipRow::select(int index)
{
    const int previous = m_selected;
    m_selected = index;
    // Every chip is rechecked, undoing the toggle the click made even when the index stays the
    // same.
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setChecked(i == m_selected);
    if (previous != m_selected)
        emit selectedIndexChanged(m_selected);
}
