/*
 * Builds the button settings panel: for the elevated, filled, outlined and text buttons it stacks
 * colour rows, live samples and a radius slider, adds the outlined button's border widths, and
 * closes each group with a divider. Each colour and slider row is built by a SettingRows helper
 * from the shared SettingBinder, a ThemeController getter and setter wrapped by get and set, an
 * enabling rule (componentThemes here) and labels computed from SettingRules. The helpers in the
 * anonymous namespace build the slider range, default labels, role labels and fixed titles these
 * rows share.
 */
#include "ui/settings/screen/buttons_panel.h"

#include "theme/data/theme_values.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/widgets/samples/button_showcases.h"

#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
using C = ThemeController;

// Each call returns a fresh setup; 0 to 40 with 40 divisions gives whole 1 dp steps, and all four
// button radius sliders use it.
SliderRowSetup radiusSetup()
{
    SliderRowSetup s;
    s.min = 0;
    s.max = 40;
    s.divisions = 40;
    s.valueHeading = QStringLiteral("RADIUS");
    s.valueUnit = QStringLiteral(" dp");
    return s;
}

// "global R dp" (R without decimals; the outlined button's without " dp"), else "stadium" in
// Material 3 and "40 dp" in Material 2.
Label radiusDefault(bool withUnit = true)
{
    // The lambda keeps its own copy of withUnit, so the outlined button's label can drop " dp"
    // while the others keep it; it is evaluated against the rules in effect each time, so a global
    // radius change or a Material 3/2 switch shows up.
    return [withUnit](const SettingRules &r) {
        return globalOr(ThemeValues::effectiveRadius(r.c),
                        r.material3() ? QStringLiteral("stadium") : QStringLiteral("40 dp"), 0,
                        withUnit ? QStringLiteral(" dp") : QString());
    };
}

// The strings are copied into the lambda and the rules argument is ignored, so the labels stay the
// same in every mode; unset Material 2 labels stay empty optionals.
std::function<ColorRoleLabels(const SettingRules &)>
roleLabels(const QString &m3, std::optional<QString> m2 = {},
           std::optional<QString> disabledM2 = {})
{
    return [m3, m2, disabledM2](const SettingRules &) {
        ColorRoleLabels l;
        l.defaultLabel = m3;
        l.defaultLabelM2 = m2;
        l.defaultDisabledLabelM2 = disabledM2;
        return l;
    };
}

// The samples are padded to the page by 8 so they line up with the rows above them.
QWidget *samples(SettingBinder &binder, const QList<QWidget *> &widgets)
{
    QWidget *box = column(widgets);
    binder.padWithPage(box->layout(), 8);
    // Samples wider than a narrow page are clipped rather than widening the page.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return box;
}

// Adapts a constant title to the rules-taking form the colour rows expect.
std::function<QString(const SettingRules &)> fixedTitle(const QString &title)
{
    return [title](const SettingRules &) {
        return title;
    };
}

// Subtitle prefixes that differ between Material 3 and Material 2.
void prefixBy(SettingBinder &binder, ColorSchemePopupMenu *row, const QString &m3,
              const QString &m2)
{
    // The bound callback reads the Material 3 flag again each time it runs, so the prefix swaps
    // when the theme switches between Material 3 and 2; the suffix is always cleared.
    SettingBinder *b = &binder;
    binder.bind([b, row, m3, m2] {
        row->setSubtitleAffixes(SettingRules::current(b->controller()).material3() ? m3 : m2,
                                QString());
    });
}
} // namespace

// Zero margins and spacing let the rows and dividers sit flush, as on the other setting panels.
ButtonsPanel::ButtonsPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Shared by the elevated, outlined and text button radius sliders; the filled button uses
    // "stadium" in both Material versions.
    const Label stadiumOr4 = m3m2(QStringLiteral("stadium"), QStringLiteral("4 dp"));

    auto *elevatedMain
        = color(binder, fixedTitle(QStringLiteral("ElevatedButton main color")),
                get(&C::elevatedButtonSchemeColor), set(c, &C::setElevatedButtonSchemeColor),
                componentThemes, roleLabels(QStringLiteral("primary")));
    // The main colour is the foreground in Material 3 and the background in Material 2; the
    // secondary row below gets the opposite prefixes.
    prefixBy(binder, elevatedMain, QStringLiteral("Foreground color "),
             QStringLiteral("Background color "));
    layout->addWidget(elevatedMain);
    layout->addWidget(samples(binder, {new ElevatedButtonShowcase()}));
    // Its default role is surfaceContainerLow in Material 3 and onPrimary in Material 2.
    auto *elevatedSecondary
        = color(binder, fixedTitle(QStringLiteral("ElevatedButton secondary color")),
                get(&C::elevatedButtonSecondarySchemeColor),
                set(c, &C::setElevatedButtonSecondarySchemeColor), componentThemes,
                roleLabels(QStringLiteral("surfaceContainerLow"), QStringLiteral("onPrimary")));
    prefixBy(binder, elevatedSecondary, QStringLiteral("Background color "),
             QStringLiteral("Foreground color "));
    layout->addWidget(elevatedSecondary);
    layout->addWidget(slider(
        binder, QStringLiteral("Radius"), radiusSetup(), get(&C::elevatedButtonBorderRadius),
        set(c, &C::setElevatedButtonBorderRadius), componentThemes, {radiusDefault(), stadiumOr4}));
    layout->addWidget(divider());

    layout->addWidget(color(binder, fixedTitle(QStringLiteral("FilledButton color")),
                            get(&C::filledButtonSchemeColor),
                            set(c, &C::setFilledButtonSchemeColor), componentThemes,
                            roleLabels(QStringLiteral("primary and secondaryContainer"))));
    layout->addWidget(
        samples(binder, {new FilledButtonShowcase(), new FilledButtonTonalShowcase()}));
    layout->addWidget(slider(binder, QStringLiteral("Radius"), radiusSetup(),
                             get(&C::filledButtonBorderRadius),
                             set(c, &C::setFilledButtonBorderRadius), componentThemes,
                             {radiusDefault(), text(QStringLiteral("stadium"))}));
    layout->addWidget(divider());

    layout->addWidget(color(binder, fixedTitle(QStringLiteral("OutlinedButton foreground color")),
                            get(&C::outlinedButtonSchemeColor),
                            set(c, &C::setOutlinedButtonSchemeColor), componentThemes,
                            roleLabels(QStringLiteral("primary"))));
    layout->addWidget(samples(binder, {new OutlinedButtonShowcase()}));
    // Three defaults: outline in Material 3, primary in Material 2, and onSurface at 0.12 opacity
    // for the Material 2 disabled state.
    layout->addWidget(color(binder, fixedTitle(QStringLiteral("OutlinedButton outline color")),
                            get(&C::outlinedButtonOutlineSchemeColor),
                            set(c, &C::setOutlinedButtonOutlineSchemeColor), componentThemes,
                            roleLabels(QStringLiteral("outline"), QStringLiteral("primary"),
                                       QStringLiteral("onSurface opacity 0.12"))));
    layout->addWidget(slider(binder, QStringLiteral("Radius"), radiusSetup(),
                             get(&C::outlinedButtonBorderRadius),
                             set(c, &C::setOutlinedButtonBorderRadius), componentThemes,
                             {radiusDefault(false), stadiumOr4}));
    // 0.5 to 6 in 11 divisions gives 0.5 dp steps, for example 0.5, 1.0, 1.5 up to 6.0, shown with
    // one decimal.
    SliderRowSetup widthSetup;
    widthSetup.min = 0.5;
    widthSetup.max = 6;
    widthSetup.divisions = 11;
    widthSetup.valueDecimals = 1;
    widthSetup.valueHeading = QStringLiteral("WIDTH");
    widthSetup.valueUnit = QStringLiteral(" dp");
    auto *width = slider(binder, QStringLiteral("Border width"), widthSetup,
                         get(&C::outlinedButtonBorderWidth),
                         set(c, &C::setOutlinedButtonBorderWidth), componentThemes,
                         {[](const SettingRules &r) {
                              // The default follows the global thin border width when one is set,
                              // else reads "1 dp".
                              return globalOr(r.c.thinBorderWidth(), QStringLiteral("1 dp"), 1);
                          },
                          {}});
    auto *pressed = slider(
        binder, QStringLiteral("Pressed width"), widthSetup,
        get(&C::outlinedButtonPressedBorderWidth), set(c, &C::setOutlinedButtonPressedBorderWidth),
        componentThemes,
        {[](const SettingRules &r) {
             // The pressed default follows the global thick border width, else 1 dp in Material 3
             // and 2 dp in Material 2.
             return globalOr(r.c.thickBorderWidth(),
                             r.material3() ? QStringLiteral("1 dp") : QStringLiteral("2 dp"), 1);
         },
         {}});
    // Both width sliders share one row through SettingPair.
    layout->addWidget(new SettingPair(width, pressed));
    layout->addWidget(divider());

    layout->addWidget(color(binder, fixedTitle(QStringLiteral("TextButton color")),
                            get(&C::textButtonSchemeColor), set(c, &C::setTextButtonSchemeColor),
                            componentThemes, roleLabels(QStringLiteral("primary"))));
    layout->addWidget(samples(binder, {new TextButtonShowcase()}));
    layout->addWidget(slider(binder, QStringLiteral("Radius"), radiusSetup(),
                             get(&C::textButtonBorderRadius), set(c, &C::setTextButtonBorderRadius),
                             componentThemes, {radiusDefault(), stadiumOr4}));
    layout->addWidget(divider());
}
