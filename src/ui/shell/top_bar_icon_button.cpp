/*
 * Builds the button's Material icon from its name, its variant and the current top bar icon
 * colour. The colour used is remembered, so a theme change rebuilds the icon only when that colour
 * actually differs.
 */
#include "ui/shell/top_bar_icon_button.h"

#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

TopBarIconButton::TopBarIconButton(const QString &iconName, bool outlined, QWidget *parent)
    : QToolButton(parent)
    , m_iconName(iconName)
    , m_outlined(outlined)
{
    setIconSize(QSize(24, 24));
    setCursor(Qt::PointingHandCursor);
    // A new icon only when its colour changed: setting one asks the top bar for a new layout.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, [this] {
        if (iconColor() != m_iconColor)
            applyIcon();
    });
    applyIcon();
}

void TopBarIconButton::setIconName(const QString &name)
{
    // The same name keeps the existing icon and avoids a needless relayout of the top bar.
    if (name == m_iconName)
        return;
    m_iconName = name;
    applyIcon();
}

QColor TopBarIconButton::iconColor()
{
    const quillary::ThemeData &theme = Theme::current();
    const QColor color = theme.appBarTheme.actionsIconColor.toQColor();
    // A fully transparent app bar colour counts as unset, so onSurface is used instead.
    return color.alpha() > 0 ? color : theme.colorScheme.onSurface().toQColor();
}

void TopBarIconButton::applyIcon()
{
    m_iconColor = iconColor();
    setIcon(MaterialIcon::icon(
        m_iconName, m_outlined ? MaterialIcon::Variant::outlined : MaterialIcon::Variant::filled,
        m_iconColor));
}
