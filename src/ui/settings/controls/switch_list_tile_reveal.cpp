/*
 * Keeps the held bool apart from the switch's shown state. showValue shows the held value only
 * while the row is enabled. A flip from the switch or a tap on the row goes through report, which
 * calls m_onChanged and then shows the held value again.
 */
#include "ui/settings/controls/switch_list_tile_reveal.h"

#include "ui/widgets/material/material_switch.h"

#include <QEvent>

SwitchListTileReveal::SwitchListTileReveal(const QString &title, QWidget *parent)
    : ListTileReveal(parent)
    , m_switch(new MaterialSwitch())
{
    setTitle(title);
    setRevealDense(true);
    setTrailing(m_switch);
    connect(m_switch, &MaterialSwitch::clicked, this, [this](bool checked) { report(checked); });
    // A tap on the row asks for the opposite of the held value.
    setOnTap([this] { report(!m_value); });
    showValue();
}

void SwitchListTileReveal::setValue(bool value)
{
    m_value = value;
    showValue();
}

void SwitchListTileReveal::setOnChanged(std::function<void(bool)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void SwitchListTileReveal::report(bool value)
{
    if (isEnabled() && m_onChanged)
        m_onChanged(value);
    // The owner decides: show whatever value it holds now.
    showValue();
}

void SwitchListTileReveal::showValue()
{
    // A disabled row shows off, whatever value it holds.
    const bool shown = isEnabled() && m_value;
    if (m_switch->isChecked() != shown) {
        // Keeps the switch's signals quiet while this code sets it.
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(shown);
    }
}

void SwitchListTileReveal::changeEvent(QEvent *event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        showValue();
}
