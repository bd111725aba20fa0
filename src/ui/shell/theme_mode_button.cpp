/*
 * Wires a click to a mode switch on the controller and keeps the icon in step with each theme
 * change. The constructor calls follow once, so the first icon already matches the theme in
 * effect.
 */
#include "ui/shell/theme_mode_button.h"

#include "theme/theme_controller.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

ThemeModeButton::ThemeModeButton(ThemeController &controller, QWidget *parent)
    : TopBarIconButton(QStringLiteral("bedtime"), true, parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("themeModeButton"));
    setToolTip(QStringLiteral("Select light/dark mode"));
    setAccessibleName(toolTip());
    connect(this, &QToolButton::clicked, this, &ThemeModeButton::toggleMode);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ThemeModeButton::follow);
    follow();
}

void ThemeModeButton::follow()
{
    setIconName(Theme::current().colorScheme.isDark() ? QStringLiteral("wb_sunny")
                                                      : QStringLiteral("bedtime"));
}

void ThemeModeButton::toggleMode()
{
    // Decided by the theme in effect, not by the stored mode.
    const bool dark = Theme::current().colorScheme.isDark();
    // A dark theme gives light and any other gives dark, so a system mode is replaced by an
    // explicit one.
    m_controller.setThemeMode(dark ? quillary::ThemeMode::light : quillary::ThemeMode::dark);
}
