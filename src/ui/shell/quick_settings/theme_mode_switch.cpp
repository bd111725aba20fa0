/*
 * Maps three exclusive toggle buttons to theme modes through kModes, with m_mode as the mode
 * shown. setThemeMode() selects a button with signals blocked, so only a selection by the user
 * that picks a different mode reaches the callback.
 */
#include "ui/shell/quick_settings/theme_mode_switch.h"

#include "ui/style/material_icon.h"

using quillary::ThemeMode;

namespace {
// Button order and what each stands for.
constexpr ThemeMode kModes[] = {ThemeMode::light, ThemeMode::system, ThemeMode::dark};
} // namespace

ThemeModeSwitch::ThemeModeSwitch(QWidget *parent)
    : ConnectedButtons(Kind::toggle, parent)
{
    const struct
    {
        const char *icon;
        const char *name;
    } buttons[] = {{"wb_sunny", "Light"}, {"phone_iphone", "System"}, {"bedtime", "Dark"}};
    // Buttons are added in the same order as kModes, so the button at index i stands for
    // kModes[i].
    for (const auto &b : buttons) {
        ConnectedButton *button
            = addButton(QString(), MaterialIcon::icon(QString::fromLatin1(b.icon)));
        button->setToolTip(QString::fromLatin1(b.name));
        button->setAccessibleName(QString::fromLatin1(b.name));
    }
    setExclusive(true);
    setThemeMode(m_mode);
    connect(this, &ConnectedButtons::selectionChanged, this, [this] {
        const QList<int> chosen = selection();
        // An empty selection is undone by selecting m_mode again, so one button always stays
        // selected.
        if (chosen.isEmpty()) {
            setThemeMode(m_mode); // the current mode stays selected
            return;
        }
        const ThemeMode mode = kModes[chosen.constFirst()];
        // Choosing the mode already shown does not call the callback.
        if (mode == m_mode)
            return;
        m_mode = mode;
        if (m_onChanged)
            m_onChanged(mode);
    });
}

void ThemeModeSwitch::setThemeMode(ThemeMode mode)
{
    m_mode = mode;
    // Blocking signals keeps the selection loop from emitting selectionChanged, so the callback
    // runs only for changes made by the user.
    const QSignalBlocker quiet(this);
    for (int i = 0; i < 3; ++i)
        setSelected(i, kModes[i] == mode);
}

void ThemeModeSwitch::setOnChanged(std::function<void(ThemeMode)> onChanged)
{
    m_onChanged = std::move(onChanged);
}
