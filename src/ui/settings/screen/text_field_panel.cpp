/*
 * Lays out the text field section of the settings page: a sample showcase, then paired rows for
 * fill, background colour and opacity, border type and adaptive response, radius, border colour
 * and widths, icon colours, density and content padding. Each row comes from a SettingRows helper
 * or a binder.bind refresh lambda. These read the ThemeController through SettingRules and write
 * through its setters. The setting rows depend on component themes, and several add a further
 * condition. Default labels are computed from the current rules, so an unset setting shows the
 * value the theme would use.
 */
#include "ui/settings/screen/text_field_panel.h"

#include "theme/data/adaptive_response.h"
#include "theme/data/decorator_default.h"
#include "theme/data/theme_values.h"
#include "ui/settings/controls/enum_popup_menu.h"
#include "ui/settings/controls/test_adaptive_response.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_rows.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/samples/text_field_showcase.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;
using namespace SettingRows;

namespace {
using C = ThemeController;

// A 36-size icon for the border type.
class BorderIcon : public QWidget
{
public:
    // A fixed 36 by 36 square; the icon is painted over the whole rect.
    BorderIcon() { setFixedSize(36, 36); }
    void setName(const QString &name)
    {
        // The binder refresh sets the name on every settings change, so this repaints only when
        // the name actually differs.
        if (m_name == name)
            return;
        m_name = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const auto &s = Theme::current().colorScheme;
        // The colour is read at paint time: primary when enabled, onSurface at 38 % alpha when
        // disabled. A theme change therefore shows on the next repaint.
        MaterialIcon::paint(painter, QRectF(rect()), m_name,
                            isEnabled() ? QColor(s.primary())
                                        : PaintUtil::withAlpha(s.onSurface(), 0.38));
    }

private:
    QString m_name;
};

// Unless given, decimals is 0 and the value width is 50. Each range in this file splits evenly
// into its divisions: one unit per step for alpha, radius and padding, and (6 − 0.5) / 11 = 0.5 dp
// for the border widths.
SliderRowSetup setup(double min, double max, int divisions, const QString &heading,
                     const QString &unit, int decimals = 0, int width = 50)
{
    SliderRowSetup s;
    s.min = min;
    s.max = max;
    s.divisions = divisions;
    s.valueHeading = heading;
    s.valueUnit = unit;
    s.valueDecimals = decimals;
    s.valueWidth = width;
    return s;
}

bool responseOn(std::optional<AdaptiveResponse> r)
{
    // An unset response and an explicit off both count as off.
    return r && *r != AdaptiveResponse::off;
}

// The text field's colour role: the one set for the mode in effect, else primary.
QString fieldRole(const SettingRules &r)
{
    const auto role
        = r.dark() ? r.c.inputDecoratorSchemeColorDark() : r.c.inputDecoratorSchemeColorLight();
    // An unset role falls back to primary before roleName turns it into text.
    return roleName(role.value_or(SchemeColor::primary));
}

ColorRoleLabels fieldRoleLabels(const SettingRules &r)
{
    // Only the default label is filled; the other label fields keep their default values.
    ColorRoleLabels l;
    l.defaultLabel = fieldRole(r);
    return l;
}
} // namespace

TextFieldPanel::TextFieldPanel(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
{
    ThemeController &c = binder.controller();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(divider());
    auto *samples = new TextFieldShowcase();
    auto *samplesBox = column({samples});
    binder.padWithPage(samplesBox->layout(), 8);
    // Samples wider than a narrow page are clipped rather than widening the page.
    samplesBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(samplesBox);
    layout->addWidget(divider());

    layout->addWidget(toggle(
        binder, QStringLiteral("Background filled"),
        QStringLiteral("Leave the themed fill off and turn fill on per text field where a filled "
                       "field is wanted; a themed fill fills every text field of the "
                       "application.\n"),
        get(&C::inputDecoratorIsFilled), set(c, &C::setInputDecoratorIsFilled), componentThemes));

    // Background colour and its opacity.
    auto *background = color(
        binder,
        [](const SettingRules &r) {
            // The title follows the mode in effect, since the getter and setter pairs below store
            // light and dark separately.
            return r.dark() ? QStringLiteral("Background color (dark)")
                            : QStringLiteral("Background color (light)");
        },
        get(&C::inputDecoratorSchemeColorLight, &C::inputDecoratorSchemeColorDark),
        set(c, &C::setInputDecoratorSchemeColorLight, &C::setInputDecoratorSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            // These strings only label what an unset colour means: surfaceContainerHighest for
            // Material 3 and primary for M2. For a disabled M2 field the label is a fixed
            // translucent white in dark mode or black in light mode.
            l.defaultLabel = QStringLiteral("surfaceContainerHighest");
            l.defaultLabelM2 = QStringLiteral("primary");
            l.defaultDisabledLabelM2 = r.dark() ? QStringLiteral("#1AFFFFFF: 10% white")
                                                : QStringLiteral("#0A000000: 4% black");
            return l;
        });
    auto alphaOf = [](const SettingRules &r) -> std::optional<double> {
        // Reads the alpha of the mode in effect; nullopt means it is unset.
        const auto a = r.dark() ? r.c.inputDecoratorBackgroundAlphaDark()
                                : r.c.inputDecoratorBackgroundAlphaLight();
        return a ? std::optional<double>(*a) : std::nullopt;
    };
    auto *alpha = slider(binder, QStringLiteral("Opacity"),
                         setup(0, 255, 255, QStringLiteral("ALPHA"), QString()), alphaOf,
                         [&c](const SettingRules &r, std::optional<double> v) {
                             // Slider values are rounded to the nearest integer alpha before they
                             // are stored; nullopt clears the alpha of the mode in effect.
                             const std::optional<int> a
                                 = v ? std::optional<int>(int(std::lround(*v))) : std::nullopt;
                             if (r.dark())
                                 c.setInputDecoratorBackgroundAlphaDark(a);
                             else
                                 c.setInputDecoratorBackgroundAlphaLight(a);
                         },
                         componentThemes, {text(QStringLiteral("255")), {}});
    binder.bind([&c, alpha, alphaOf] {
        const auto a = alphaOf(SettingRules::current(c));
        // For example, alpha 128 gives 128 / 255 × 100 ≈ 50.2, shown as 50 %. An unset alpha
        // counts as 255 and shows 100 %.
        alpha->setSliderSubtitle(QStringLiteral("Alpha as opacity is ")
                                 + QString::number(std::lround(a.value_or(255) / 255.0 * 100))
                                 + QStringLiteral(" %"));
    });
    layout->addWidget(new SettingPair(background, alpha));

    // Border type and the text field adaptive response.
    auto *border = new ListTileReveal();
    border->setTitle(QStringLiteral("Border"));
    auto *borderIcon = new BorderIcon();
    border->setTrailing(borderIcon);
    border->setOnTap([&c] {
        // A tap toggles between outline and underline; any other border type becomes outline.
        c.setInputDecoratorBorderType(c.inputDecoratorBorderType() == FlexInputBorderType::outline
                                          ? FlexInputBorderType::underline
                                          : FlexInputBorderType::outline);
    });
    binder.bind([&c, border, borderIcon] {
        const bool outline = c.inputDecoratorBorderType() == FlexInputBorderType::outline;
        // The border row and its icon are enabled only when component themes are on.
        border->setEnabled(SettingRules::current(c).componentThemes());
        border->setSubtitle(outline ? QStringLiteral("Outlined") : QStringLiteral("Underlined"));
        borderIcon->setName(outline ? QStringLiteral("border_outer")
                                    : QStringLiteral("border_bottom"));
    });
    auto *response = new EnumPopupMenu();
    response->setOnChanged(
        [&c](EnumPopupMenu::Value v) { c.setAdaptiveResponseInputDecoratorRadius(v); });
    binder.bind([&c, response] {
        const SettingRules r = SettingRules::current(c);
        const auto v = c.adaptiveResponseInputDecoratorRadius();
        response->setEnabled(r.componentThemes());
        response->setValue(v);
        // The reveal explains the setting and then either describes the chosen response or says
        // that none is used.
        response->setReveal(
            QStringLiteral("Use an alternative InputDecorator border radius on selected "
                           "platforms.\n\n")
            + (v ? description(*v)
                 : QStringLiteral("A platform adaptive response is not used.\n")));
        // The Global label appears only when sub-themes or FlexColorScheme are in use, global
        // adaptive is on and no field radius is set. The label then names the global adaptive
        // response; otherwise no label is shown.
        const bool global = (c.useSubThemes() || c.useFlexColorScheme()) && r.globalAdaptive()
            && !c.inputDecoratorBorderRadius();
        response->setLabel(global ? std::optional<QString>(QStringLiteral("Global (")
                                                           + label(*c.adaptiveResponseRadius())
                                                           + QLatin1Char(')'))
                                  : std::nullopt);
    });
    layout->addWidget(new SettingPair(border, response));

    // Border radius and its adaptive variant.
    auto *radius = slider(binder, QStringLiteral("Border radius"),
                          setup(0, 40, 40, QStringLiteral("RADIUS"), QStringLiteral(" dp")),
                          get(&C::inputDecoratorBorderRadius),
                          set(c, &C::setInputDecoratorBorderRadius), componentThemes,
                          {[](const SettingRules &r) {
                               // An unset radius shows what globalOr makes of the effective
                               // radius, with 4 dp (Material 3) or 10 dp as the fallback text.
                               return globalOr(ThemeValues::effectiveRadius(r.c),
                                               r.material3() ? QStringLiteral("4 dp")
                                                             : QStringLiteral("10 dp"));
                           },
                           text(QStringLiteral("4 dp"))});
    auto *adaptiveRadius = slider(
        binder, QStringLiteral("Adaptive radius"),
        setup(0, 40, 40, QStringLiteral("RADIUS"), QStringLiteral(" dp")),
        get(&C::inputDecoratorBorderRadiusAdaptive),
        set(c, &C::setInputDecoratorBorderRadiusAdaptive),
        [](const SettingRules &r) {
            // The adaptive radius can be edited only when component themes are on and the field's
            // own adaptive response is neither unset nor off.
            return r.componentThemes() && responseOn(r.c.adaptiveResponseInputDecoratorRadius());
        },
        {[](const SettingRules &r) {
             // Without component themes the label reads 4 dp. With the field's response off it
             // reads OFF, unless global adaptive is on and no field radius is set; then it shows
             // the global adaptive radius through globalOr. With the response on it shows the set
             // adaptive radius, or 4 dp.
             if (!r.componentThemes())
                 return QStringLiteral("4 dp");
             if (!responseOn(r.c.adaptiveResponseInputDecoratorRadius())) {
                 if (!r.globalAdaptive() || r.c.inputDecoratorBorderRadius())
                     return QStringLiteral("OFF");
                 return globalOr(r.c.defaultRadiusAdaptive(), QStringLiteral("4 dp"));
             }
             if (const auto a = r.c.inputDecoratorBorderRadiusAdaptive())
                 return QString::number(*a, 'f', 0);
             return QStringLiteral("4 dp");
         },
         text(QStringLiteral("4 dp"))});
    adaptiveRadius->setObjectName(QStringLiteral("textFieldAdaptiveRadius"));
    layout->addWidget(new SettingPair(radius, adaptiveRadius));
    // The adaptive response test row works directly on the controller and has no enable condition
    // here.
    layout->addWidget(new TestAdaptiveResponse(c));
    layout->addWidget(divider());

    // Border colour and whether the unfocused border uses it.
    auto *borderColor = color(
        binder,
        [](const SettingRules &r) {
            return r.dark() ? QStringLiteral("Border color (dark)")
                            : QStringLiteral("Border color (light)");
        },
        get(&C::inputDecoratorBorderSchemeColorLight, &C::inputDecoratorBorderSchemeColorDark),
        set(c, &C::setInputDecoratorBorderSchemeColorLight,
            &C::setInputDecoratorBorderSchemeColorDark),
        componentThemes,
        [](const SettingRules &r) {
            ColorRoleLabels l;
            // The border's default label is the same role the field itself uses; when disabled it
            // reads primary.
            l.defaultLabel = fieldRole(r);
            l.defaultDisabledLabel = QStringLiteral("primary");
            return l;
        });
    auto *unfocusedColored
        = toggle(binder, QStringLiteral("Unfocused uses color"), QString(),
                 get(&C::inputDecoratorUnfocusedBorderIsColored),
                 set(c, &C::setInputDecoratorUnfocusedBorderIsColored), [](const SettingRules &r) {
                     // Colouring the unfocused border can be turned on only while the unfocused
                     // border exists.
                     return r.componentThemes() && r.c.inputDecoratorUnfocusedHasBorder();
                 });
    layout->addWidget(new SettingPair(borderColor, unfocusedColored));

    // Both border widths share this setup: 0.5 to 6 dp, shown with one decimal.
    const SliderRowSetup widthSetup
        = setup(0.5, 6, 11, QStringLiteral("WIDTH"), QStringLiteral(" dp"), 1);
    auto *unfocused = toggle(binder, QStringLiteral("Unfocused has border"), QString(),
                             get(&C::inputDecoratorUnfocusedHasBorder),
                             set(c, &C::setInputDecoratorUnfocusedHasBorder), componentThemes);
    auto *unfocusedWidth
        = slider(binder, QStringLiteral("Unfocused border width"), widthSetup,
                 get(&C::inputDecoratorBorderWidth), set(c, &C::setInputDecoratorBorderWidth),
                 [](const SettingRules &r) {
                     // The unfocused width follows the unfocused border toggle, which sits beside
                     // it in the same pair.
                     return r.componentThemes() && r.c.inputDecoratorUnfocusedHasBorder();
                 },
                 {[](const SettingRules &r) {
                      // The unset label comes from the global thin border width, with 1 dp as the
                      // fallback.
                      return globalOr(r.c.thinBorderWidth(), QStringLiteral("1 dp"), 1);
                  },
                  text(QStringLiteral("1 dp"))});
    layout->addWidget(new SettingPair(unfocused, unfocusedWidth));
    auto *focused = toggle(binder, QStringLiteral("Focused has border"), QString(),
                           get(&C::inputDecoratorFocusedHasBorder),
                           set(c, &C::setInputDecoratorFocusedHasBorder), componentThemes);
    auto *focusedWidth = slider(
        binder, QStringLiteral("Focused border width"), widthSetup,
        get(&C::inputDecoratorFocusedBorderWidth), set(c, &C::setInputDecoratorFocusedBorderWidth),
        [](const SettingRules &r) {
            return r.componentThemes() && r.c.inputDecoratorFocusedHasBorder();
        },
        {[](const SettingRules &r) {
             // The focused width's unset label comes from the global thick border width, with 2 dp
             // as the fallback.
             return globalOr(r.c.thickBorderWidth(), QStringLiteral("2 dp"), 1);
         },
         text(QStringLiteral("2 dp"))});
    layout->addWidget(new SettingPair(focused, focusedWidth));

    layout->addWidget(divider());
    // The prefix and suffix icon colours are stored per mode, and their unset label is the field's
    // own colour role.
    auto *prefix = color(
        binder, [](const SettingRules &) { return QStringLiteral("Focused prefix icon"); },
        get(&C::inputDecoratorPrefixIconLightSchemeColor,
            &C::inputDecoratorPrefixIconDarkSchemeColor),
        set(c, &C::setInputDecoratorPrefixIconLightSchemeColor,
            &C::setInputDecoratorPrefixIconDarkSchemeColor),
        componentThemes, fieldRoleLabels);
    auto *suffix = color(
        binder, [](const SettingRules &) { return QStringLiteral("Focused suffix icon"); },
        get(&C::inputDecoratorSuffixIconLightSchemeColor,
            &C::inputDecoratorSuffixIconDarkSchemeColor),
        set(c, &C::setInputDecoratorSuffixIconLightSchemeColor,
            &C::setInputDecoratorSuffixIconDarkSchemeColor),
        componentThemes, fieldRoleLabels);
    layout->addWidget(new SettingPair(prefix, suffix));

    layout->addWidget(divider());
    layout->addWidget(toggle(binder, QStringLiteral("Dense TextField "), QString(),
                             get(&C::inputDecoratorIsDense), set(c, &C::setInputDecoratorIsDense),
                             componentThemes));
    // A heading row with no value of its own; the four padding sliders below carry the settings.
    layout->addWidget(titleRow(
        binder, QStringLiteral("Content padding"),
        QStringLiteral("The default content padding depends on the border type, on whether the "
                       "field is filled and dense, and on the Material version. A side left at "
                       "default keeps its default padding when other sides are set.\n"),
        componentThemes));
    // Builds a 0 to 32 dp slider for one side. The heading doubles as the value heading, and the
    // unset label comes from asLabel for that side. The value width is 52 for start and top and 60
    // for end and bottom.
    auto paddingSlider = [&](const QString &heading, DecoratorDefault side, int width,
                             std::optional<double> (C::*getter)() const,
                             void (C::*setter)(std::optional<double>, bool)) {
        return slider(binder, heading, setup(0, 32, 32, heading, QStringLiteral(" dp"), 0, width),
                      get(getter), set(c, setter), componentThemes,
                      {[side](const SettingRules &r) { return asLabel(side, r.c); }, {}});
    };
    // Start and end share one row, top and bottom the next.
    layout->addWidget(new SettingPair(
        paddingSlider(QStringLiteral("START"), DecoratorDefault::start, 52,
                      &C::inputDecoratorPaddingStart, &C::setInputDecoratorPaddingStart),
        paddingSlider(QStringLiteral("END"), DecoratorDefault::end, 60,
                      &C::inputDecoratorPaddingEnd, &C::setInputDecoratorPaddingEnd)));
    layout->addWidget(new SettingPair(
        paddingSlider(QStringLiteral("TOP"), DecoratorDefault::top, 52,
                      &C::inputDecoratorPaddingTop, &C::setInputDecoratorPaddingTop),
        paddingSlider(QStringLiteral("BOTTOM"), DecoratorDefault::bottom, 60,
                      &C::inputDecoratorPaddingBottom, &C::setInputDecoratorPaddingBottom)));
}
