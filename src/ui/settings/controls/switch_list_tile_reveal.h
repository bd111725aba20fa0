#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

class MaterialSwitch;

// A settings row with a switch at its end. It shows the value only while enabled (a disabled
// switch shows off) and reports a flip, from the switch or a tap on the row, only while enabled.
// Its help row is always dense.
class SwitchListTileReveal : public ListTileReveal
{
    Q_OBJECT

public:
    explicit SwitchListTileReveal(const QString &title, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return m_value; }
    void setOnChanged(std::function<void(bool)> onChanged);

    MaterialSwitch *switchButton() const { return m_switch; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void report(bool value);
    void showValue();

    MaterialSwitch *m_switch;
    bool m_value = false;
    std::function<void(bool)> m_onChanged;
};
