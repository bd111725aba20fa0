/*
 * Builds the settings rows. Each builder creates a control and routes its edits to a setter
 * through the SettingRules in effect at the moment of the edit. It also registers a refresh lambda
 * with the binder that re-reads enabled state, labels and value from fresh rules. The lambdas hold
 * the binder by pointer, so the binder must outlive every row it built. Setters receive rules too,
 * so one control can write the light or dark setting as the theme stands then.
 */
#include "ui/settings/screen/setting_rows.h"

#include "theme/theme_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace SettingRows {

namespace {
class Divider : public QWidget
{
public:
    // One pixel tall; the holding layout gives the width.
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colour is read at each paint, so a theme change shows on the next repaint.
        painter.fillRect(rect(), Theme::current().dividerTheme.color.toQColor());
    }
};

// Rules are rebuilt at each call rather than kept, so every read sees the controller and theme as
// they are now.
SettingRules rulesOf(SettingBinder &binder)
{
    return SettingRules::current(binder.controller());
}
} // namespace

bool always(const SettingRules &)
{
    return true;
}

bool componentThemes(const SettingRules &r)
{
    return r.componentThemes();
}

SliderListTileReveal *slider(SettingBinder &binder, const QString &title,
                             const SliderRowSetup &setup,
                             std::function<std::optional<double>(const SettingRules &)> get,
                             std::function<void(const SettingRules &, std::optional<double>)> set,
                             Rule enabled, SliderLabels labels, const QString &reveal)
{
    auto *row = new SliderListTileReveal(title, setup);
    row->setReveal(reveal);
    SettingBinder *b = &binder;
    // The setter gets rules computed at edit time, so a light/dark pair writes the variant for the
    // theme showing at that moment.
    row->setOnChanged([b, set](std::optional<double> v) { set(rulesOf(*b), v); });
    binder.bind([b, row, get, enabled, labels, setup] {
        const SettingRules r = rulesOf(*b);
        row->setEnabled(enabled(r));
        // A caller's label function wins over the setup's fixed default label. For the disabled
        // label, an unset function keeps setup.valueDefaultDisabledLabel, which may itself be an
        // empty optional.
        const QString def = labels.defaultLabel ? labels.defaultLabel(r) : setup.valueDefaultLabel;
        std::optional<QString> disabled = setup.valueDefaultDisabledLabel;
        if (labels.disabledLabel)
            disabled = labels.disabledLabel(r);
        row->setDefaultLabels(def, disabled);
        row->setValue(get(r));
    });
    return row;
}

SwitchListTileReveal *toggle(SettingBinder &binder, const QString &title, const QString &reveal,
                             std::function<bool(const SettingRules &)> get,
                             std::function<void(const SettingRules &, bool)> set, Rule enabled)
{
    auto *row = new SwitchListTileReveal(title);
    row->setReveal(reveal);
    SettingBinder *b = &binder;
    row->setOnChanged([b, set](bool v) { set(rulesOf(*b), v); });
    binder.bind([b, row, get, enabled] {
        const SettingRules r = rulesOf(*b);
        row->setEnabled(enabled(r));
        row->setValue(get(r));
    });
    return row;
}

ColorSchemePopupMenu *
color(SettingBinder &binder, std::function<QString(const SettingRules &)> title,
      std::function<std::optional<SchemeColor>(const SettingRules &)> get,
      std::function<void(const SettingRules &, std::optional<SchemeColor>)> set, Rule enabled,
      std::function<ColorRoleLabels(const SettingRules &)> labels, const QString &reveal)
{
    // The title starts empty because it depends on the rules; the bound lambda fills it on the
    // first refresh.
    auto *row = new ColorSchemePopupMenu(QString());
    row->setReveal(reveal);
    SettingBinder *b = &binder;
    row->setOnChanged([b, set](std::optional<SchemeColor> v) { set(rulesOf(*b), v); });
    binder.bind([b, row, title, get, enabled, labels] {
        const SettingRules r = rulesOf(*b);
        row->setTitle(title(r));
        row->setEnabled(enabled(r));
        row->setLabels(labels(r));
        row->setValue(get(r));
    });
    return row;
}

ListTileReveal *titleRow(SettingBinder &binder, const QString &title, const QString &reveal,
                         Rule enabled)
{
    auto *row = new ListTileReveal();
    row->setTitle(title);
    row->setReveal(reveal);
    SettingBinder *b = &binder;
    // Only the enabled state is refreshed; the title is fixed when the row is built.
    binder.bind([b, row, enabled] { row->setEnabled(enabled(rulesOf(*b))); });
    return row;
}

QWidget *divider()
{
    return new Divider();
}

QWidget *column(const QList<QWidget *> &widgets)
{
    auto *w = new QWidget();
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *child : widgets)
        layout->addWidget(child);
    return w;
}

QString globalOr(std::optional<double> value, const QString &fallback, int decimals,
                 const QString &unit)
{
    // An empty optional returns the fallback unchanged, with no unit added.
    if (!value)
        return fallback;
    // For example, 2.5 with 1 decimal and the default unit gives "global 2.5 dp".
    return QStringLiteral("global ") + QString::number(*value, 'f', decimals) + unit;
}

QString roleName(SchemeColor role)
{
    return ColorSchemePopupMenu::roleName(role);
}

} // namespace SettingRows
