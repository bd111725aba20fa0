/*
 * Shows an optional AdaptiveResponse as a settings row with its label and an icon swatch, and
 * offers a popup of a default entry plus every response. updateView sets the subtitle from
 * shownLabel, then picks the swatch icon and asks paintBox for its colours. It runs after each
 * setter, on theme changes and on enabled changes. openMenu gives each entry its own chooser-view
 * box coloured by whether it is current. A pick only reports to the onChanged callback, and the
 * owner is expected to call setValue back.
 */
#include "ui/settings/controls/enum_popup_menu.h"

#include "theme/data/adaptive_response.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>

using namespace quillary;

EnumPopupMenu::EnumPopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::chooser))
{
    setTitle(QStringLiteral("Adaptive response"));
    // The wrapper's 5-pixel right margin insets the swatch from the row's trailing edge.
    auto *end = new QWidget();
    auto *row = new QHBoxLayout(end);
    row->setContentsMargins(0, 0, 5, 0);
    row->addWidget(m_box);
    setTrailing(end);
    setOnTap([this] { openMenu(); });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &EnumPopupMenu::updateView);
    updateView();
}

QString EnumPopupMenu::defaultText()
{
    return QStringLiteral("Default (Off)");
}

QString EnumPopupMenu::iconName(Value value)
{
    // No value maps to the default entry's icon.
    if (!value)
        return QStringLiteral("settings_suggest");
    switch (*value) {
    case AdaptiveResponse::off:
        return QStringLiteral("block");
    case AdaptiveResponse::all:
        return QStringLiteral("devices");
    case AdaptiveResponse::apple:
        return QStringLiteral("phone_iphone");
    case AdaptiveResponse::appleWeb:
        return QStringLiteral("web");
    case AdaptiveResponse::desktop:
        return QStringLiteral("desktop_windows");
    case AdaptiveResponse::iOSAndDesktop:
        return QStringLiteral("devices_other");
    case AdaptiveResponse::excludeAndroidFuchsia:
        return QStringLiteral("phonelink_off");
    case AdaptiveResponse::excludeWebAndroidFuchsia:
        return QStringLiteral("web_asset_off");
    }
    // Any value outside the listed cases gets an empty name, which makes the chooser box show no
    // icon.
    return QString();
}

void EnumPopupMenu::setValue(Value value)
{
    m_value = value;
    updateView();
}

void EnumPopupMenu::setOnChanged(std::function<void(Value)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void EnumPopupMenu::setLabel(std::optional<QString> label)
{
    m_label = std::move(label);
    updateView();
}

QString EnumPopupMenu::shownLabel() const
{
    // Used when the row is disabled or unset: the custom label if one was given, else "Default
    // (Off)".
    if (isEnabled() && m_value)
        return quillary::label(*m_value);
    return m_label.value_or(defaultText());
}

// The chosen look is a primary fill with no border and an onPrimary icon at 229/255 alpha, about
// 0.9. Otherwise the box gets a surface fill, and a disabled row halves the alpha of its outline
// border and onSurface icon.
void EnumPopupMenu::paintBox(ColorSchemeBox *box, bool chosen, bool enabled) const
{
    const auto &scheme = Theme::current().colorScheme;
    if (chosen) {
        box->setBackgroundColor(scheme.primary());
        box->setBorderColor(Qt::transparent);
        box->setIconColor(PaintUtil::withAlpha(scheme.onPrimary(), 229 / 255.0));
    } else {
        box->setBackgroundColor(scheme.surface());
        box->setBorderColor(PaintUtil::withAlpha(scheme.outline(), enabled ? 1.0 : 0.5));
        box->setIconColor(PaintUtil::withAlpha(scheme.onSurface(), enabled ? 1.0 : 0.5));
    }
}

void EnumPopupMenu::updateView()
{
    setSubtitle(shownLabel());
    const bool chosen = isEnabled() && m_value;
    // A disabled row shows the default icon even when a response is stored.
    m_box->setIconName(iconName(chosen ? m_value : std::nullopt));
    paintBox(m_box, chosen, isEnabled());
}

ChoicePopup *EnumPopupMenu::openMenu()
{
    if (!isEnabled())
        return nullptr;
    const auto &scheme = Theme::current().colorScheme;
    auto *popup = new ChoicePopup(tile());
    // Entry 0 is the default and the response at position p is entry p + 1, so the loop's <= adds
    // one entry for the default.
    const int current = m_value ? enumPosition(*m_value) + 1 : 0;
    for (int i = 0; i <= enumCount<AdaptiveResponse>(); ++i) {
        const Value v = i == 0 ? Value() : Value(static_cast<AdaptiveResponse>(i - 1));
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::chooser);
        box->setIconName(iconName(v));
        // In the menu, the current entry is filled with primary. Every other entry is transparent
        // with a primary border and icon, unlike the row swatch, which uses a surface fill.
        box->setBackgroundColor(i == current ? QColor(scheme.primary()) : QColor(Qt::transparent));
        box->setBorderColor(i == current ? QColor(Qt::transparent) : QColor(scheme.primary()));
        box->setIconColor(i == current ? PaintUtil::withAlpha(scheme.onPrimary(), 229 / 255.0)
                                       : QColor(scheme.primary()));
        popup->addEntry(
            choiceEntry(box, v ? quillary::label(*v) : defaultText(), TextStyleRole::labelMedium));
    }
    popup->setCurrentIndex(current);
    popup->setMaxPanelHeight(560);
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        // This reverses the +1 offset, so index 0 reports none and index k reports response k - 1.
        const Value v = index == 0 ? Value() : Value(static_cast<AdaptiveResponse>(index - 1));
        if (m_onChanged)
            m_onChanged(v);
    });
    popup->open();
    return popup;
}

void EnumPopupMenu::changeEvent(QEvent *event)
{
    // Runs after the base handler because the subtitle, icon and colours depend on isEnabled.
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateView();
}
