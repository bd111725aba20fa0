// Switch, checkbox, radio, slider and chips.

#include "theme/data/component_context.h"
#include "theme/engine/blend.h"

namespace quillary {

using S = SchemeColor;
using F = FlexSubThemesData;

namespace {

// Builds the switch, checkbox, radio, slider and chip themes from a ComponentContext.
// disabledColor is shared: at the given opacity, it uses the control's own colour when the theme
// tints disabled controls, else onSurface. Each builder first picks a main role (an option, else
// primary, or secondaryContainer for selected chips) and derives foregrounds through contrastRole.
// Disabled colours are computed afterwards because they read the selected colour.
// buildSelectionThemes runs the five builders, each writing its own ThemeData member.
ThemeColor disabledColor(const ComponentContext &ctx, ThemeColor own, double opacity)
{
    return withOpacity(ctx.theme.tintedDisabledControls ? own : ctx.c(S::onSurface), opacity);
}

void buildSwitch(SwitchThemeData &t, const ComponentContext &ctx)
{
    // The track role also sets the thumb default (its contrast role) and the selected icon colour.
    const SchemeColor trackRole = ctx.opt(&F::switchSchemeColor).value_or(S::primary);
    t.trackSelectedColor = ctx.c(trackRole);
    t.thumbSelectedColor = ctx.role(ctx.opt(&F::switchThumbSchemeColor), contrastRole(trackRole));
    t.thumbUnselectedColor = ctx.c(S::outline);
    t.trackUnselectedColor = ctx.c(S::surfaceContainerHighest);
    t.trackOutlineColor = ctx.c(S::outline);
    // The disabled thumb (38%) and track (12%) both derive from the selected track colour.
    t.disabledThumbColor = disabledColor(ctx, t.trackSelectedColor, 0.38);
    t.disabledTrackColor = disabledColor(ctx, t.trackSelectedColor, 0.12);
    t.iconSelectedColor = t.trackSelectedColor;
    t.thumbFixedSize = ctx.sub && ctx.sub->switchThumbFixedSize;
    // Cupertino-like switches need component themes plus an adaptive setting that applies to
    // ctx.platform.
    t.cupertinoLike = ctx.sub && ctx.sub->switchAdaptiveCupertinoLike
        && ctx.sub->switchAdaptiveCupertinoLike->appliesTo(ctx.platform);
}

void buildCheckbox(CheckboxThemeData &t, const ComponentContext &ctx)
{
    const SchemeColor role = ctx.opt(&F::checkboxSchemeColor).value_or(S::primary);
    t.fillSelectedColor = ctx.c(role);
    t.checkColor = ctx.c(contrastRole(role));
    // The unselected border is onSurfaceVariant in Material 3 and onSurface in Material 2. The
    // corner radius is fixed at 2.
    t.borderColor = ctx.c(ctx.m3 ? S::onSurfaceVariant : S::onSurface);
    t.disabledColor = disabledColor(ctx, t.fillSelectedColor, 0.38);
    t.radius = 2.0;
}

void buildRadio(RadioThemeData &t, const ComponentContext &ctx)
{
    t.fillSelectedColor = ctx.role(ctx.opt(&F::radioSchemeColor), S::primary);
    t.fillUnselectedColor = ctx.c(ctx.m3 ? S::onSurfaceVariant : S::onSurface);
    t.disabledColor = disabledColor(ctx, t.fillSelectedColor, 0.38);
}

void buildSlider(SliderThemeData &t, const ComponentContext &ctx)
{
    const auto baseRole = ctx.opt(&F::sliderBaseSchemeColor);
    t.activeTrackColor = ctx.role(baseRole, S::primary);
    // The inactive track is surfaceContainerHighest in Material 3 and the active track at 24% in
    // Material 2.
    t.inactiveTrackColor
        = ctx.m3 ? ctx.c(S::surfaceContainerHighest) : withOpacity(t.activeTrackColor, 0.24);
    // The thumb follows the base role unless its own option is set, so changing only the base
    // recolours both.
    t.thumbColor = ctx.role(ctx.opt(&F::sliderThumbSchemeColor), baseRole.value_or(S::primary));
    t.overlayColor = withOpacity(t.thumbColor, 0.1);
    const SchemeColor indicatorRole = ctx.opt(&F::sliderIndicatorSchemeColor).value_or(S::primary);
    t.valueIndicatorColor = ctx.c(indicatorRole);
    if (ctx.sub && ctx.sub->sliderValueTinted) {
        // A tinted indicator: the indicator colour lightened toward the surface.
        t.valueIndicatorColor
            = engine::blendPercent(t.valueIndicatorColor.argb, ctx.c(S::surface).argb, 45.0);
        // After blending, the indicator no longer matches its role, so the text uses onSurface
        // rather than the role's contrast colour.
        t.valueIndicatorTextColor = ctx.c(S::onSurface);
    } else {
        t.valueIndicatorTextColor = ctx.c(contrastRole(indicatorRole));
    }
    t.disabledColor = disabledColor(ctx, t.activeTrackColor, 0.38);
    t.valueIndicatorType = ctx.opt(&F::sliderValueIndicatorType)
                               .value_or(ctx.m3 ? FlexSliderIndicatorType::drop
                                                : FlexSliderIndicatorType::rectangular);
    t.showValueIndicator
        = ctx.opt(&F::sliderShowValueIndicator).value_or(ShowValueIndicator::onlyForDiscrete);
    t.trackHeight = ctx.opt(&F::sliderTrackHeight).value_or(4.0);
}

void buildChip(ChipThemeData &t, const ComponentContext &ctx)
{
    if (const auto role = ctx.opt(&F::chipSchemeColor)) {
        // With a chip role set, blending defaults to on. The background then mixes surface with
        // 20% of the role, and the label uses onSurface. Unblended, the background is the raw role
        // colour with its contrast-role label.
        const bool blend = ctx.opt(&F::chipBlendColors).value_or(true);
        t.backgroundColor = blend
            ? ThemeColor(engine::blendPercent(ctx.c(S::surface).argb, ctx.c(*role).argb, 20.0))
            : ctx.c(*role);
        t.labelColor = blend ? ctx.c(S::onSurface) : ctx.c(contrastRole(*role));
    } else {
        // Without a chip role, the background is surfaceContainerLow in Material 3 and onSurface
        // at 12% in Material 2.
        t.backgroundColor
            = ctx.m3 ? ctx.c(S::surfaceContainerLow) : withOpacity(ctx.c(S::onSurface), 0.12);
        t.labelColor = ctx.c(ctx.m3 ? S::onSurfaceVariant : S::onSurface);
    }
    const SchemeColor selectedRole
        = ctx.opt(&F::chipSelectedSchemeColor).value_or(S::secondaryContainer);
    t.selectedColor = ctx.c(selectedRole);
    t.selectedLabelColor = ctx.c(contrastRole(selectedRole));
    // The secondary selected colour follows the selected role unless its own option is set.
    t.secondarySelectedColor
        = ctx.role(ctx.opt(&F::chipSecondarySelectedSchemeColor), selectedRole);
    t.deleteIconColor = ctx.role(ctx.opt(&F::chipDeleteIconSchemeColor), S::onSurfaceVariant);
    t.borderColor = ctx.m3 ? ctx.c(S::outlineVariant) : ThemeColor(0u);
    // Material 3 chips get an outlineVariant border, Material 2 chips the zero colour. The radius
    // is the option, the global radius, then 8 or 16.
    t.radius = ctx.radius(&F::chipRadius, ctx.m3 ? 8.0 : 16.0);
    t.fontSize = ctx.opt(&F::chipFontSize).value_or(14.0);
    t.iconSize = ctx.opt(&F::chipIconSize).value_or(18.0);
    // The default padding is 8 on every side in Material 3 and 4 in Material 2.
    t.padding = ctx.opt(&F::chipPadding).value_or(EdgePadding::all(ctx.m3 ? 8.0 : 4.0));
}

} // namespace

void buildSelectionThemes(ThemeData &theme, const ComponentContext &ctx)
{
    buildSwitch(theme.switchTheme, ctx);
    buildCheckbox(theme.checkboxTheme, ctx);
    buildRadio(theme.radioTheme, ctx);
    buildSlider(theme.sliderTheme, ctx);
    buildChip(theme.chipTheme, ctx);
}

} // namespace quillary
