/*
 * Shows an optional colour role as a settings row with subtitle text and a colour-role swatch, and
 * lets the user pick another role from a popup menu. updateView is the only place the row is
 * repainted. It runs after every setter, on each theme change and on each enabled change, so the
 * subtitle and swatch always match the value, labels, affixes, theme and enabled state together.
 * openMenu builds a ChoicePopup with a default entry followed by every SchemeColor role. A pick
 * only calls the onChanged callback; the row's value changes once the owner calls setValue.
 */
#include "ui/settings/controls/color_scheme_popup_menu.h"

#include "theme/data/contrast_role.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>

using namespace quillary;

ColorSchemePopupMenu::ColorSchemePopupMenu(const QString &title, QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::colorRole))
{
    setTitle(title);
    setTrailing(m_box);
    setOnTap([this] { openMenu(); });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ColorSchemePopupMenu::updateView);
    updateView();
}

QString ColorSchemePopupMenu::roleName(SchemeColor role)
{
    // The view is not null-terminated, so its length is passed explicitly when converting from
    // Latin-1.
    const std::string_view name = enumName(role);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void ColorSchemePopupMenu::setValue(Value value)
{
    m_value = value;
    updateView();
}

void ColorSchemePopupMenu::setOnChanged(std::function<void(Value)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void ColorSchemePopupMenu::setLabels(const ColorRoleLabels &labels)
{
    m_labels = labels;
    updateView();
}

void ColorSchemePopupMenu::setSubtitleAffixes(const QString &prefix, const QString &suffix)
{
    m_prefix = prefix;
    m_suffix = suffix;
    updateView();
}

QString ColorSchemePopupMenu::defaultText() const
{
    const bool m3 = Theme::current().useMaterial3;
    const ColorRoleLabels &l = m_labels;
    QString text;
    // Fallbacks: Material 3 enabled uses defaultLabel, and Material 2 enabled prefers
    // defaultLabelM2. Disabled Material 2 tries the disabled M2 label, then the disabled label,
    // then the M2 label, then defaultLabel. For example, if only defaultLabel "Primary" is set,
    // every case gives "default (Primary)".
    if (isEnabled())
        text = m3 ? l.defaultLabel : l.defaultLabelM2.value_or(l.defaultLabel);
    else if (m3)
        text = l.defaultDisabledLabel.value_or(l.defaultLabel);
    else
        text = l.defaultDisabledLabelM2.value_or(
            l.defaultDisabledLabel.value_or(l.defaultLabelM2.value_or(l.defaultLabel)));
    return QStringLiteral("default (") + text + QLatin1Char(')');
}

QString ColorSchemePopupMenu::shownValue() const
{
    // A disabled row shows the default text even when a role is stored.
    if (isEnabled() && m_value)
        return roleName(*m_value);
    return defaultText();
}

void ColorSchemePopupMenu::updateView()
{
    setSubtitle(m_prefix + shownValue() + m_suffix);
    const auto &scheme = Theme::current().colorScheme;
    const bool enabled = isEnabled();
    const bool chosen = enabled && m_value;
    // The fill follows the stored role even while disabled. The icon takes the role's contrast
    // colour only when the row is both enabled and set; otherwise it is onSurface at half alpha
    // when disabled.
    m_box->setBackgroundColor(m_value ? scheme.color(*m_value) : scheme.surface());
    m_box->setBorderColor(PaintUtil::withAlpha(scheme.outline(), enabled ? 1.0 : 0.5));
    m_box->setIconColor(chosen ? QColor(scheme.color(contrastRole(*m_value)))
                               : PaintUtil::withAlpha(scheme.onSurface(), enabled ? 1.0 : 0.5));
    // Depends on the value alone, not on the enabled state, so a disabled row with a role keeps
    // that role's fill and the non-default icon.
    m_box->setIsDefault(!m_value);
}

ChoicePopup *ColorSchemePopupMenu::openMenu()
{
    // A disabled row builds no popup and returns null.
    if (!isEnabled())
        return nullptr;
    const auto &scheme = Theme::current().colorScheme;
    auto *popup = new ChoicePopup(tile());
    // Entry 0 is the default; the role at enum position p is entry p + 1. So no value selects 0,
    // and the first role selects 1.
    const int current = m_value ? enumPosition(*m_value) + 1 : 0;
    // The loop uses <= so it runs enumCount + 1 times, one extra for the default entry.
    for (int i = 0; i <= enumCount<SchemeColor>(); ++i) {
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::colorRole);
        box->setSelected(i == current);
        box->setBorderColor(i == current ? QColor(scheme.onSurface()) : QColor(scheme.outline()));
        QString text;
        if (i == 0) {
            box->setBackgroundColor(scheme.surface());
            box->setIsDefault(true);
            box->setIconColor(QColor(scheme.onSurface()));
            text = defaultText();
        } else {
            // This reverses the +1 offset used for current. Entry i maps back to role value i - 1,
            // which is the same decoding the chosen handler uses.
            const auto role = static_cast<SchemeColor>(i - 1);
            box->setBackgroundColor(scheme.color(role));
            box->setIconColor(QColor(scheme.color(contrastRole(role))));
            text = roleName(role);
        }
        popup->addEntry(choiceEntry(box, text, TextStyleRole::labelLarge));
    }
    popup->setCurrentIndex(current);
    popup->setPanelWidth(300);
    popup->setMaxPanelHeight(600);
    popup->setScrollBarAlwaysOn(true);
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        // The popup does not touch m_value; the choice only reaches the owner through the
        // callback.
        const Value v = index == 0 ? Value() : Value(static_cast<SchemeColor>(index - 1));
        if (m_onChanged)
            m_onChanged(v);
    });
    popup->open();
    return popup;
}

void ColorSchemePopupMenu::changeEvent(QEvent *event)
{
    // Refreshes after the base handler because defaultText, shownValue and the swatch colours all
    // depend on isEnabled.
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateView();
}
