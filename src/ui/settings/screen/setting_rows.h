#pragma once

// Builders of the settings screen's rows: each builds one control, wires it to its setter and
// registers with the binder how it reads its value, labels and enabled state.

#include "ui/settings/controls/color_scheme_popup_menu.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/controls/switch_list_tile_reveal.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_rules.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#include "theme/theme_controller.h"
#endif

#include <functional>
#include <optional>

namespace SettingRows {

using Rule = std::function<bool(const SettingRules &)>;
using Label = std::function<QString(const SettingRules &)>;

// Rule shortcuts.
bool always(const SettingRules &);
bool componentThemes(const SettingRules &r);

struct SliderLabels
{
    Label defaultLabel;
    // None: the default label also when disabled.
    Label disabledLabel;
};

SliderListTileReveal *slider(SettingBinder &binder, const QString &title,
                             const SliderRowSetup &setup,
                             std::function<std::optional<double>(const SettingRules &)> get,
                             std::function<void(const SettingRules &, std::optional<double>)> set,
                             Rule enabled, SliderLabels labels = {}, const QString &reveal = {});

SwitchListTileReveal *toggle(SettingBinder &binder, const QString &title, const QString &reveal,
                             std::function<bool(const SettingRules &)> get,
                             std::function<void(const SettingRules &, bool)> set, Rule enabled);

ColorSchemePopupMenu *
color(SettingBinder &binder, std::function<QString(const SettingRules &)> title,
      std::function<std::optional<quillary::SchemeColor>(const SettingRules &)> get,
      std::function<void(const SettingRules &, std::optional<quillary::SchemeColor>)> set,
      Rule enabled, std::function<ColorRoleLabels(const SettingRules &)> labels,
      const QString &reveal = {});

// A title row with optional help (enabled by `enabled`).
ListTileReveal *titleRow(SettingBinder &binder, const QString &title, const QString &reveal,
                         Rule enabled = always);
// A plain horizontal divider in the theme's divider colour.
QWidget *divider();
// A column of widgets without margins or spacing.
QWidget *column(const QList<QWidget *> &widgets);

// The text "global " + the value with `decimals` decimals + `unit`, or `fallback` when unset.
QString globalOr(std::optional<double> value, const QString &fallback, int decimals = 0,
                 const QString &unit = QStringLiteral(" dp"));

// Getter and setter adaptors: one setting, or the light or dark one by the theme in effect.
template<class T> std::function<T(const SettingRules &)> get(T (ThemeController::*getter)() const)
{
    return [getter](const SettingRules &r) {
        return (r.c.*getter)();
    };
}
template<class T>
std::function<T(const SettingRules &)> get(T (ThemeController::*light)() const,
                                           T (ThemeController::*dark)() const)
{
    return [light, dark](const SettingRules &r) {
        return (r.c.*(r.dark() ? dark : light))();
    };
}
template<class T>
std::function<void(const SettingRules &, T)> set(ThemeController &c,
                                                 void (ThemeController::*setter)(T, bool))
{
    ThemeController *p = &c;
    return [p, setter](const SettingRules &, T v) {
        (p->*setter)(v, true);
    };
}
template<class T>
std::function<void(const SettingRules &, T)> set(ThemeController &c,
                                                 void (ThemeController::*light)(T, bool),
                                                 void (ThemeController::*dark)(T, bool))
{
    ThemeController *p = &c;
    return [p, light, dark](const SettingRules &r, T v) {
        (p->*(r.dark() ? dark : light))(v, true);
    };
}

// A fixed text for every state.
inline Label text(const QString &s)
{
    return [s](const SettingRules &) {
        return s;
    };
}
// A text for Material 3 and one for Material 2.
inline Label m3m2(const QString &m3, const QString &m2)
{
    return [m3, m2](const SettingRules &r) {
        return r.material3() ? m3 : m2;
    };
}
// The name of a colour role.
QString roleName(quillary::SchemeColor role);

} // namespace SettingRows
