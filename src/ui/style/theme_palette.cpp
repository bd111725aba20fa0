/*
 * Turns ThemeData into a QPalette and fonts. fromTheme fills the Active and Inactive groups from
 * the same colour-scheme roles and flattens translucent colours onto the surface by source-over
 * blending. It then derives the Disabled group: text-like roles take the theme's disabled colour,
 * background roles copy their active colour, and Button and Highlight take a 12 % onSurface tint
 * over the surface. applicationFont starts from the platform's general font and overrides family,
 * size and weight from bodyMedium; toolTipFont changes only the size.
 */
#include "ui/style/theme_palette.h"

#include <QFontDatabase>

using namespace quillary;

namespace {

// `top` painted over `base` (source-over).
QColor over(const QColor &top, const QColor &base)
{
    const qreal a = top.alphaF();
    // The result is always opaque and the base's alpha is ignored: top (1,0,0) at alpha 0.25 over
    // white gives (1, 0.75, 0.75).
    return QColor::fromRgbF(top.redF() * a + base.redF() * (1 - a),
                            top.greenF() * a + base.greenF() * (1 - a),
                            top.blueF() * a + base.blueF() * (1 - a), 1.0);
}

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

} // namespace

namespace ThemePalette {

QPalette fromTheme(const ThemeData &theme)
{
    const ThemeColorScheme &cs = theme.colorScheme;
    const QColor window = theme.scaffoldBackgroundColor;
    const QColor surface = cs.surface();
    const QColor onSurface = cs.onSurface();
    // Flattened so the highlight is opaque even when the theme's selection colour is translucent.
    const QColor selection = over(theme.textSelectionTheme.selectionColor, surface);

    QPalette p;
    // Active and inactive windows look the same.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, onSurface);
        p.setColor(group, QPalette::Base, surface);
        p.setColor(group, QPalette::AlternateBase, cs.surfaceContainer());
        p.setColor(group, QPalette::Text, onSurface);
        p.setColor(group, QPalette::PlaceholderText, theme.hintColor.toQColor());
        p.setColor(group, QPalette::Button, cs.surfaceContainerLow());
        p.setColor(group, QPalette::ButtonText, cs.primary());
        p.setColor(group, QPalette::BrightText, cs.onError());
        p.setColor(group, QPalette::Light, cs.surfaceBright());
        p.setColor(group, QPalette::Midlight, cs.surfaceContainerHigh());
        p.setColor(group, QPalette::Mid, cs.outlineVariant());
        p.setColor(group, QPalette::Dark, cs.outline());
        p.setColor(group, QPalette::Shadow, cs.shadow());
        p.setColor(group, QPalette::Highlight, selection);
        p.setColor(group, QPalette::HighlightedText, onSurface);
        p.setColor(group, QPalette::Link, cs.primary());
        p.setColor(group, QPalette::LinkVisited, cs.tertiary());
        p.setColor(group, QPalette::ToolTipBase, theme.tooltipTheme.backgroundColor);
        p.setColor(group, QPalette::ToolTipText, theme.tooltipTheme.textColor);
    }
    // Disabled: content at 38 %, containers at 12 % of onSurface.
    const QColor disabledText = theme.disabledColor;
    // Uses the same blend as the selection: onSurface at alpha 0.12 laid over the surface, giving
    // an opaque tint.
    const QColor disabledContainer = over(withAlpha(onSurface, 0.12), surface);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
          QPalette::HighlightedText, QPalette::Link, QPalette::LinkVisited}) {
        p.setColor(QPalette::Disabled, role, disabledText);
    }
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::BrightText,
          QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
          QPalette::ToolTipBase, QPalette::ToolTipText}) {
        // Reads the Active colours set in the loop above, so these roles look the same when
        // disabled; it must stay after that loop.
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    }
    p.setColor(QPalette::Disabled, QPalette::Button, disabledContainer);
    p.setColor(QPalette::Disabled, QPalette::Highlight, disabledContainer);
    return p;
}

QFont applicationFont(const ThemeData &theme)
{
    const TextStyle &body = theme.textTheme.bodyMedium();
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // An empty family keeps the families of the system font.
    if (!body.fontFamily.isEmpty())
        font.setFamilies({body.fontFamily});
    // In points (at the 96 dpi logical resolution), so code that scales pointSizeF() works.
    font.setPointSizeF(std::max(1.0, body.fontSize) * 72.0 / 96.0);
    font.setWeight(QFont::Weight(body.fontWeight));
    return font;
}

QFont toolTipFont(const ThemeData &theme)
{
    // Starts from the application font so family and weight match the body text; only the size
    // differs.
    QFont font = applicationFont(theme);
    font.setPointSizeF(std::max(1.0, theme.tooltipTheme.fontSize) * 72.0 / 96.0);
    return font;
}

} // namespace ThemePalette
