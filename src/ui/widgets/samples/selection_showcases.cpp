/*
 * Three small showcases, each laying out its controls in a WrapLayout from a fixed table. The
 * switches cover on, off and disabled states, with and without thumb icons. The check boxes cover
 * checked, unchecked and partial states, and the radio buttons sit in two separate groups. Each
 * control gets an accessible name, either the table's text or a CatalogueName key. Nothing is kept
 * after construction, so the controls change only by user input.
 */
#include "ui/widgets/samples/selection_showcases.h"

#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

SwitchShowcase::SwitchShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    const struct
    {
        bool on;
        bool enabled;
        bool icons;
        const char *name;
    } switches[] = {
        {true, true, false, "Switch on"},           {false, true, false, "Switch off"},
        {true, false, false, "Disabled on"},        {false, false, false, "Disabled off"},
        {true, true, true, "Switch on with icons"}, {false, true, true, "Switch off with icons"}};
    // Creates one switch per table row, six in all, in table order.
    for (const auto &s : switches) {
        auto *sw = new MaterialSwitch(this);
        sw->setChecked(s.on);
        sw->setEnabled(s.enabled);
        // Thumb icons are shown only for the last two rows.
        sw->setThumbIconsShown(s.icons);
        sw->setAccessibleName(QString::fromLatin1(s.name));
        layout->addWidget(sw);
    }
}

CheckboxShowcase::CheckboxShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    const struct
    {
        Qt::CheckState state;
        bool enabled;
        bool tristate;
    } boxes[] = {{Qt::Checked, true, false},         {Qt::Unchecked, true, false},
                 {Qt::PartiallyChecked, true, true}, {Qt::Checked, false, false},
                 {Qt::Unchecked, false, false},      {Qt::PartiallyChecked, false, true}};
    for (const auto &b : boxes) {
        auto *box = new QCheckBox(this);
        // The partial rows are also the tristate ones, so clicking them cycles through three
        // states, while the others toggle between two.
        box->setTristate(b.tristate);
        box->setCheckState(b.state);
        box->setEnabled(b.enabled);
        // Tristate boxes and plain boxes get different catalogue keys.
        CatalogueName::setName(box,
                               b.tristate ? QStringLiteral("a11y.widgets.tristateCheckbox")
                                          : QStringLiteral("a11y.widgets.checkbox"));
        layout->addWidget(box);
    }
}

RadioShowcase::RadioShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    // The group makes the three enabled radios exclusive, so checking one unchecks the others; the
    // first starts checked.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(this);
        // Passes the option number, 1 to 3, along with the key.
        CatalogueName::setName(radio, QStringLiteral("a11y.widgets.option"),
                               {QString::number(i + 1)});
        radio->setChecked(i == 0);
        group->addButton(radio);
        layout->addWidget(radio);
    }
    // A second group keeps the disabled pair apart from the enabled three, so each set has its own
    // checked button.
    auto *disabledGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *radio = new QRadioButton(this);
        CatalogueName::setName(radio, QStringLiteral("a11y.widgets.disabledOption"),
                               {QString::number(i + 1)});
        radio->setChecked(i == 0);
        radio->setEnabled(false);
        disabledGroup->addButton(radio);
        layout->addWidget(radio);
    }
}
