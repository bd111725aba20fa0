/*
 * Shows the app bar style as a row whose subtitle names the style and whose end shows a colour
 * swatch, and opens a ChoicePopup to change it. The value is optional: none stands for the default
 * style. The static label and swatchColor work from a value and a theme alone, and the member
 * versions add the current theme, m_blended and m_customColor. updateView uses them for the row
 * and openMenu for each popup entry. Every setter, theme change and enabled change calls
 * updateView, while a choice in the popup only goes to m_onChanged.
 */
#include "ui/settings/screen/app_bar_style_popup_menu.h"

#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace quillary;

namespace {
// The Material 2 dark surface.
const QColor kMaterialDarkSurface = QColor::fromRgba(0xFF121212);

bool isLightTheme(const ThemeData &theme)
{
    return theme.brightness == Brightness::light;
}

// The swatch with 5 of padding at its end.
QWidget *paddedAtEnd(QWidget *box)
{
    auto *holder = new QWidget();
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 5, 0);
    row->setSpacing(0);
    row->addWidget(box);
    return holder;
}
} // namespace

AppBarStylePopupMenu::AppBarStylePopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::colorRole))
{
    setTrailing(paddedAtEnd(m_box));
    setOnTap([this] { openMenu(); });
    // Labels and swatch colours depend on the theme, so any theme change redraws the row.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &AppBarStylePopupMenu::updateView);
    updateView();
}

QString AppBarStylePopupMenu::label(Value value, bool light, bool material3, bool blended)
{
    if (!value) {
        // With no style chosen, the label names the spec default. Under Material 2 it differs for
        // light and dark; under Material 3 it is surface, with a note on whether it is blended.
        if (!material3)
            return light ? QStringLiteral("Default primary\n(M2 spec)")
                         : QStringLiteral("Default #121212\n(M2 spec)");
        // For example, material3 with blended gives "Default (surface)\nwith blend (M3 spec)".
        return QStringLiteral("Default (surface)")
            + (blended ? QStringLiteral("\nwith blend ") : QStringLiteral("\n"))
            + QStringLiteral("(M3 spec)");
    }
    switch (*value) {
    case FlexAppBarStyle::primary:
        return QStringLiteral("Primary\n(M2 light default)");
    case FlexAppBarStyle::material:
        return light ? QStringLiteral("Material white\n(M2 light spec)")
                     : QStringLiteral("Material #121212\n(M2 dark spec)");
    case FlexAppBarStyle::surface:
        return QStringLiteral("Surface")
            + (blended ? QStringLiteral("\nwith blend (M3 spec)") : QString());
    case FlexAppBarStyle::background:
        return QStringLiteral("SurfaceContainerLow")
            + (blended ? QStringLiteral("\nwith blend") : QString());
    case FlexAppBarStyle::scaffoldBackground:
        return QStringLiteral("ScaffoldBackground")
            + (blended ? QStringLiteral("\nwith blend") : QString());
    case FlexAppBarStyle::custom:
        return QStringLiteral("Custom");
    }
    return QString();
}

QColor AppBarStylePopupMenu::swatchColor(Value value, const ThemeData &theme,
                                         std::optional<QColor> customColor)
{
    const ThemeColorScheme &s = theme.colorScheme;
    const bool light = isLightTheme(theme);
    const QColor material = light ? QColor(Qt::white) : kMaterialDarkSurface;
    // The default swatch matches the default label: surface under Material 3, else the Material
    // white or dark surface.
    if (!value)
        return theme.useMaterial3 ? s.surface().toQColor() : material;
    switch (*value) {
    case FlexAppBarStyle::primary:
        return s.primary();
    case FlexAppBarStyle::material:
        return material;
    case FlexAppBarStyle::surface:
        return s.surface();
    case FlexAppBarStyle::background:
        return s.surfaceContainerLow();
    case FlexAppBarStyle::scaffoldBackground:
        return theme.scaffoldBackgroundColor;
    case FlexAppBarStyle::custom:
        // Custom with no colour set falls back to tertiaryContainer.
        return customColor.value_or(s.tertiaryContainer().toQColor());
    }
    return s.surface();
}

QString AppBarStylePopupMenu::label(Value value) const
{
    const ThemeData &theme = Theme::current();
    return label(value, isLightTheme(theme), theme.useMaterial3, m_blended);
}

QColor AppBarStylePopupMenu::swatchColor(Value value) const
{
    return swatchColor(value, Theme::current(), m_customColor);
}

void AppBarStylePopupMenu::setValue(Value value)
{
    m_value = value;
    updateView();
}

void AppBarStylePopupMenu::setOnChanged(std::function<void(Value)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void AppBarStylePopupMenu::setCustomColor(std::optional<QColor> color)
{
    m_customColor = color;
    updateView();
}

void AppBarStylePopupMenu::setBlended(bool blended)
{
    m_blended = blended;
    updateView();
}

void AppBarStylePopupMenu::updateView()
{
    // A disabled row shows the default.
    const Value shown = isEnabled() ? m_value : Value();
    setSubtitle(label(shown));
    const auto &s = Theme::current().colorScheme;
    m_box->setBackgroundColor(swatchColor(shown));
    // A chosen style gets a full-strength outline and the default gets a half-strength one.
    m_box->setBorderColor(PaintUtil::withAlpha(s.outline(), shown ? 1.0 : 0.5));
    m_box->setIsDefault(!shown);
}

ChoicePopup *AppBarStylePopupMenu::openMenu()
{
    // Nothing opens on a disabled row, and the caller gets null.
    if (!isEnabled())
        return nullptr;
    const ThemeData &theme = Theme::current();
    auto *popup = new ChoicePopup(tile());
    // Entry 0 is the default and entry i is the style cast from i - 1, so a set value maps to its
    // enum position plus one.
    const int current = m_value ? enumPosition(*m_value) + 1 : 0;
    // The loop runs up to enumCount inclusive, which gives one default entry plus one entry per
    // style.
    for (int i = 0; i <= enumCount<FlexAppBarStyle>(); ++i) {
        const Value v = i == 0 ? Value() : Value(static_cast<FlexAppBarStyle>(i - 1));
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::colorRole);
        box->setSelected(i == current);
        // Only the current entry gets an onSurface border; the others use the divider colour.
        box->setBorderColor(i == current ? theme.colorScheme.onSurface().toQColor()
                                         : theme.dividerColor.toQColor());
        box->setBackgroundColor(swatchColor(v));
        box->setIsDefault(!v);
        popup->addEntry(choiceEntry(box, label(v), TextStyleRole::labelMedium));
    }
    popup->setCurrentIndex(current);
    // Caps the popup at 560 high, however many entries it holds.
    popup->setMaxPanelHeight(560);
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        // The choice is only reported; m_value and the row change only when setValue is called.
        if (m_onChanged)
            m_onChanged(index == 0 ? Value() : Value(static_cast<FlexAppBarStyle>(index - 1)));
    });
    popup->open();
    return popup;
}

void AppBarStylePopupMenu::changeEvent(QEvent *event)
{
    ListTileReveal::changeEvent(event);
    // Enabling or disabling switches the row between its value and the default.
    if (event->type() == QEvent::EnabledChange)
        updateView();
}
