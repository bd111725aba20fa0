// Text fields, text selection and list tiles.

#include "theme/data/component_context.h"
#include "theme/data/decorator_default.h"
#include "theme/engine/blend.h"

namespace quillary {

using S = SchemeColor;

// Builds the text field decoration, text selection and list tile themes from a ComponentContext.
// It also defines withOpacity, which every component builder uses and which forwards the raw ARGB
// value to engine::withOpacity. buildInputThemes calls the three builders, each filling one
// ThemeData member. Inside buildInputDecoration, border type, filled and dense are set first
// because the default content padding is computed from them. The corner radius comes from
// inputRadius, which can pick a platform-specific value.
ThemeColor withOpacity(ThemeColor color, double opacity)
{
    return engine::withOpacity(color.argb, opacity);
}

namespace {

double inputRadius(const ComponentContext &ctx)
{
    // The fallback is 4 without component themes. With component themes it is 4 in Material 3 and
    // 10 in Material 2.
    const double fallback = ctx.sub ? (ctx.m3 ? 4.0 : 10.0) : 4.0;
    if (!ctx.sub)
        return fallback;
    const FlexSubThemesData &s = *ctx.sub;
    // When an adaptive setting exists, the global radius is skipped. A matching platform reads the
    // adaptive radius and any other platform reads the plain one. For example, in Material 2 with
    // no radii set and a global 12, a non-matching platform gets 10, whereas without the adaptive
    // setting ctx.radius returns 12.
    if (s.adaptiveInputDecoratorRadius) {
        if (s.adaptiveInputDecoratorRadius->appliesTo(ctx.platform))
            return s.inputDecoratorRadiusAdaptive.value_or(fallback);
        return s.inputDecoratorRadius.value_or(fallback);
    }
    return ctx.radius(&FlexSubThemesData::inputDecoratorRadius, fallback);
}

void buildInputDecoration(InputDecorationThemeData &t, const ComponentContext &ctx)
{
    const FlexSubThemesData *s = ctx.sub;
    // Without component themes the field is an underline that is neither filled nor dense.
    t.borderType = s ? s->inputDecoratorBorderType : FlexInputBorderType::underline;
    t.filled = s ? s->inputDecoratorIsFilled : false;
    t.dense = s ? s->inputDecoratorIsDense : false;
    if (s) {
        // The base role is the option, else surfaceContainerHighest in Material 3 or primary in
        // Material 2. It is then given the alpha option, or the mode and brightness default.
        const ThemeColor base = ctx.role(s->inputDecoratorSchemeColor,
                                         ctx.m3 ? S::surfaceContainerHighest : S::primary);
        const int alpha
            = s->inputDecoratorBackgroundAlpha.value_or(ctx.m3 ? 0xFF : (ctx.light ? 0x0D : 0x14));
        t.fillColor = engine::withAlpha(base.argb, alpha);
    } else {
        // Without component themes, Material 3 uses the scheme colour and Material 2 uses fixed
        // ARGB constants chosen by brightness.
        t.fillColor = ctx.m3 ? ctx.c(S::surfaceContainerHighest)
                             : ThemeColor(ctx.light ? 0x0A000000u : 0x1AFFFFFFu);
    }
    // The lambda reads t.borderType, t.filled and t.dense through the reference. These must be
    // assigned before it is called.
    const auto side = [&](DecoratorDefault d) {
        return decoratorDefaultPadding(d, t.borderType, t.filled, t.dense, ctx.m3);
    };
    if (s && s->inputDecoratorContentPadding)
        t.contentPadding = *s->inputDecoratorContentPadding;
    else
        t.contentPadding = {side(DecoratorDefault::start), side(DecoratorDefault::top),
                            side(DecoratorDefault::end), side(DecoratorDefault::bottom)};
    t.radius = inputRadius(ctx);
    t.unfocusedHasBorder = s ? s->inputDecoratorUnfocusedHasBorder : true;
    t.focusedHasBorder = s ? s->inputDecoratorFocusedHasBorder : true;
    // The option or primary colour serves both the focused border and the focused label.
    const ThemeColor border
        = ctx.role(ctx.opt(&FlexSubThemesData::inputDecoratorBorderSchemeColor), S::primary);
    t.focusedBorderColor = border;
    const bool colored = s && s->inputDecoratorUnfocusedBorderIsColored;
    // The unfocused border is the focus colour at 65% when colored is set. Otherwise it is outline
    // in Material 3 and onSurface at 38% in Material 2.
    t.enabledBorderColor = colored ? withOpacity(border, 0.65)
        : ctx.m3                   ? ctx.c(S::outline)
                                   : withOpacity(ctx.c(S::onSurface), 0.38);
    t.errorBorderColor = ctx.c(S::error);
    t.disabledBorderColor = withOpacity(ctx.c(S::onSurface), 0.12);
    t.borderWidth = ctx.opt(&FlexSubThemesData::inputDecoratorBorderWidth).value_or(ctx.thin());
    // The focused width is the option, then the thick width, then 2.0.
    t.focusedBorderWidth = ctx.opt(&FlexSubThemesData::inputDecoratorFocusedBorderWidth)
                               .value_or(ctx.thick().value_or(2.0));
    t.labelColor = ctx.c(S::onSurfaceVariant);
    t.focusedLabelColor = border;
    t.hintColor = ctx.c(S::onSurfaceVariant);
    t.iconColor = ctx.c(S::onSurfaceVariant);
    t.prefixIconColor = ctx.role(ctx.opt(&FlexSubThemesData::inputDecoratorPrefixIconSchemeColor),
                                 S::onSurfaceVariant);
    t.suffixIconColor = ctx.role(ctx.opt(&FlexSubThemesData::inputDecoratorSuffixIconSchemeColor),
                                 S::onSurfaceVariant);
    t.errorColor = ctx.c(S::error);
    t.hoverColor = withOpacity(ctx.c(S::onSurface), 0.08);
}

void buildTextSelection(TextSelectionThemeData &t, const ComponentContext &ctx)
{
    t.cursorColor = ctx.role(ctx.opt(&FlexSubThemesData::inputCursorSchemeColor), S::primary);
    t.selectionColor
        = withOpacity(ctx.role(ctx.opt(&FlexSubThemesData::inputSelectionSchemeColor), S::primary),
                      ctx.opt(&FlexSubThemesData::inputSelectionOpacity).value_or(0.4));
    t.selectionHandleColor
        = ctx.role(ctx.opt(&FlexSubThemesData::inputSelectionHandleSchemeColor), S::primary);
}

void buildListTile(ListTileThemeData &t, const ComponentContext &ctx)
{
    using F = FlexSubThemesData;
    t.style = ctx.opt(&F::listTileStyle).value_or(ListTileStyle::list);
    t.titleAlignment = ctx.opt(&F::listTileTitleAlignment)
                           .value_or(ctx.m3 ? ListTileTitleAlignment::threeLine
                                            : ListTileTitleAlignment::titleHeight);
    t.selectedColor = ctx.role(ctx.opt(&F::listTileSelectedSchemeColor), S::primary);
    t.iconColor = ctx.role(ctx.opt(&F::listTileIconSchemeColor), S::onSurfaceVariant);
    t.textColor = ctx.role(ctx.opt(&F::listTileTextSchemeColor), S::onSurface);
    t.tileColor = ctx.role(ctx.opt(&F::listTileTileSchemeColor), S::transparent);
    t.selectedTileColor = ctx.role(ctx.opt(&F::listTileSelectedTileSchemeColor), S::transparent);
    // contentPaddingIsThemed records whether the padding came from the option or from the built-in
    // default below.
    if (const auto p = ctx.opt(&F::listTileContentPadding)) {
        t.contentPadding = *p;
        t.contentPaddingIsThemed = true;
    } else {
        // The default trailing inset is 24 in Material 3 and 16 in Material 2; the leading inset
        // is 16 in both.
        t.contentPadding = {16.0, 0.0, ctx.m3 ? 24.0 : 16.0, 0.0};
        t.contentPaddingIsThemed = false;
    }
    t.horizontalTitleGap = ctx.opt(&F::listTileHorizontalTitleGap).value_or(16.0);
    t.minVerticalPadding = ctx.opt(&F::listTileMinVerticalPadding).value_or(ctx.m3 ? 8.0 : 4.0);
    t.minLeadingWidth = ctx.m3 ? 24.0 : 40.0;
}

} // namespace

void buildInputThemes(ThemeData &theme, const ComponentContext &ctx)
{
    buildInputDecoration(theme.inputDecorationTheme, ctx);
    buildTextSelection(theme.textSelectionTheme, ctx);
    buildListTile(theme.listTileTheme, ctx);
}

} // namespace quillary
