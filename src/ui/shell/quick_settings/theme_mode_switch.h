#pragma once

#include "ui/widgets/material/connected_buttons.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

#include <functional>

// Three toggle buttons for the theme mode: sunny (light), phone (system), bedtime (dark). The
// button of the current mode is selected; pressing one reports its mode.
class ThemeModeSwitch : public ConnectedButtons
{
    Q_OBJECT

public:
    explicit ThemeModeSwitch(QWidget *parent = nullptr);

#ifndef Q_MOC_RUN
    void setThemeMode(quillary::ThemeMode mode);
    quillary::ThemeMode themeMode() const
    {
        return m_mode;
    }
    void setOnChanged(std::function<void(quillary::ThemeMode)> onChanged);

private:
    quillary::ThemeMode m_mode = quillary::ThemeMode::system;
    std::function<void(quillary::ThemeMode)> m_onChanged;
#endif
};
