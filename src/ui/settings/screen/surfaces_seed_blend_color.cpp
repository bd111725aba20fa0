/*
 * Builds the settings row for the surface tint colour, which the ThemeController stores as an
 * optional ARGB value, one for light and one for dark. The binder's refresh shows the tint set for
 * the mode in effect. When none is set it shows the scheme's surface tint, or primary if that is
 * fully transparent. It also keeps the reset button, the box, the picker colour and the recent
 * colours in step. Picker and reset writes go to the mode in effect at that moment; a cancel
 * restores the colour and the mode recorded when the picker opened.
 */
#include "ui/settings/screen/surfaces_seed_blend_color.h"

#include "theme/theme_controller.h"
#include "ui/settings/controls/color_names.h"
#include "ui/settings/controls/color_picker_ink_well_dialog.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_rules.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {
QColor toColor(ArgbColor c)
{
    // The ARGB value is read as a QRgb word, so alpha carries over both ways.
    return QColor::fromRgba(c.value);
}
ArgbColor toArgb(const QColor &c)
{
    return ArgbColor(c.rgba());
}
} // namespace

// For an unset tint the text is Default primary, then the hex code, the nearest name and the
// material name. A trailing space is added only when the material name is not empty.
QString SurfacesSeedBlendColor::subtitleFor(const QColor &shown, bool isSet)
{
    const QString material = ColorNames::materialName(shown);
    return (isSet ? QString() : QStringLiteral("Default primary ")) + ColorNames::hexCode(shown)
        + QLatin1Char(' ') + ColorNames::nearestName(shown) + QLatin1Char(' ') + material
        + (material.isEmpty() ? QString() : QStringLiteral(" "));
}

SurfacesSeedBlendColor::SurfacesSeedBlendColor(SettingBinder &binder, QWidget *parent)
    : QWidget(parent)
    , m_binder(binder)
    , m_row(new ListTileReveal())
    , m_reset(new QToolButton())
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::colorRole))
    , m_inkWell(new ColorPickerInkWellDialog(m_row))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inkWell);
    m_row->setTitle(QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color"));
    m_row->setReveal(QStringLiteral(
        "The color is used as the seed color for the neutral tonal palettes, as the color that "
        "is blended into surfaces, and as the SurfaceTint color of the color scheme. The primary "
        "color is the default, there is rarely any need to change it.\n"));
    m_reset->setIcon(MaterialIcon::icon(QStringLiteral("refresh")));
    m_reset->setToolTip(QStringLiteral("Reset to default,\nprimary color"));
    CatalogueName::setName(m_reset, QStringLiteral("a11y.settings.resetPrimary"));
    Material::setIconButtonKind(m_reset, Material::IconButtonKind::filled);
    m_row->setLeading(m_reset);
    m_row->setTrailing(m_box);
    m_box->setBorderColor(Qt::transparent);

    ThemeController &c = binder.controller();
    connect(m_reset, &QToolButton::clicked, this,
            [this] { setTint(SettingRules::current(m_binder.controller()).dark(), std::nullopt); });
    m_inkWell->setOnChanged([this](const QColor &color) {
        setTint(SettingRules::current(m_binder.controller()).dark(), color);
    });
    m_inkWell->setOnWasCancelled([this](bool cancelled) {
        // Only a cancelled close restores. If no tint was set when the picker opened, m_before is
        // nullopt and the restore clears the tint again.
        if (cancelled)
            setTint(m_beforeDark, m_before);
    });
    // The recent colours form one list on the controller, the same list for light and dark.
    m_inkWell->setOnRecentColorsChanged([&c](const QList<QColor> &colors) {
        QList<ArgbColor> list;
        for (const QColor &color : colors)
            list << toArgb(color);
        c.setRecentColors(list);
    });
    binder.bind([this, &c] {
        const SettingRules r = SettingRules::current(c);
        const std::optional<QColor> set = tint(r.dark());
        const auto &scheme = r.theme.colorScheme;
        const QColor shown
            = set.value_or(scheme.surfaceTint().alpha() > 0 ? QColor(scheme.surfaceTint())
                                                            : QColor(scheme.primary()));
        m_row->setSubtitle(subtitleFor(shown, set.has_value()));
        m_reset->setEnabled(set.has_value());
        // When no tint is set, the box shows primary, while the subtitle and picker show the
        // scheme's surface tint if it is visible.
        m_box->setBackgroundColor(set.value_or(QColor(scheme.primary())));
        m_inkWell->setColor(shown);
        QList<QColor> recent;
        for (ArgbColor a : c.recentColors())
            recent << toColor(a);
        m_inkWell->setRecentColors(recent);
    });
    // Remember the tint of the mode in effect when the picker opens.
    m_inkWell->setOnOpened([this] {
        // The mode is kept with the colour, so a cancel after switching between light and dark
        // restores the mode that was being edited.
        m_beforeDark = SettingRules::current(m_binder.controller()).dark();
        m_before = tint(m_beforeDark);
    });
}

std::optional<QColor> SurfacesSeedBlendColor::tint(bool dark) const
{
    const ThemeController &c = m_binder.controller();
    // Returns nullopt when the controller holds no tint for that mode.
    const auto value = dark ? c.surfaceTintDark() : c.surfaceTintLight();
    if (!value)
        return std::nullopt;
    return toColor(*value);
}

void SurfacesSeedBlendColor::setTint(bool dark, std::optional<QColor> color)
{
    ThemeController &c = m_binder.controller();
    // A nullopt colour is written as nullopt, which clears the stored tint for that mode.
    const std::optional<ArgbColor> v
        = color ? std::optional<ArgbColor>(toArgb(*color)) : std::nullopt;
    if (dark)
        c.setSurfaceTintDark(v);
    else
        c.setSurfaceTintLight(v);
}
