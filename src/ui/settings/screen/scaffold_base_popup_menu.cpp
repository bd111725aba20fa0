/*
 * Implements the "Scaffold blend base" tile. The tile shows the current choice as a subtitle and
 * as a swatch, and on tap it opens a ChoicePopup listing the default followed by every
 * FlexScaffoldBaseColor. The value is an optional: an empty value means the default. setValue only
 * stores the value and redraws; a pick from the popup is reported through the onChanged callback
 * and does not change m_value. updateView runs again when the installed theme changes and when the
 * tile is enabled or disabled, because the labels, swatch colours and alphas depend on both.
 */
#include "ui/settings/screen/scaffold_base_popup_menu.h"

#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>

using namespace quillary;
using B = FlexScaffoldBaseColor;

ScaffoldBasePopupMenu::ScaffoldBasePopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::colorRole))
{
    setTitle(QStringLiteral("Scaffold blend base"));
    setTrailing(m_box);
    setOnTap([this] { openMenu(); });
    // Swatch colours and the light or dark label for lowestBase come from the installed scheme, so
    // they are refreshed whenever it changes.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ScaffoldBasePopupMenu::updateView);
    updateView();
}

// Only lowestBase depends on brightness, naming black for dark and white for light. A value
// outside the listed cases yields an empty string.
QString ScaffoldBasePopupMenu::label(B base, bool dark)
{
    switch (base) {
    case B::lowestBase:
        return dark ? QStringLiteral("Lowest base (Black)") : QStringLiteral("Lowest base (White)");
    case B::surface:
        return QStringLiteral("Surface");
    case B::surfaceDim:
        return QStringLiteral("Surface dim");
    case B::surfaceBright:
        return QStringLiteral("Surface bright");
    case B::surfaceContainerLowest:
        return QStringLiteral("Surface container lowest");
    case B::surfaceContainerLow:
        return QStringLiteral("Surface container low");
    case B::surfaceContainer:
        return QStringLiteral("Surface container");
    case B::surfaceContainerHigh:
        return QStringLiteral("Surface container high");
    case B::surfaceContainerHighest:
        return QStringLiteral("Surface container highest");
    }
    return QString();
}

// lowestBase resolves to pure black in a dark scheme and pure white in a light one; the other
// cases map to the scheme colour of the same name. Unlisted values fall back to surface.
QColor ScaffoldBasePopupMenu::resolve(B base)
{
    const auto &s = Theme::current().colorScheme;
    switch (base) {
    case B::lowestBase:
        return s.isDark() ? Qt::black : Qt::white;
    case B::surface:
        return s.surface();
    case B::surfaceDim:
        return s.surfaceDim();
    case B::surfaceBright:
        return s.surfaceBright();
    case B::surfaceContainerLowest:
        return s.surfaceContainerLowest();
    case B::surfaceContainerLow:
        return s.surfaceContainerLow();
    case B::surfaceContainer:
        return s.surfaceContainer();
    case B::surfaceContainerHigh:
        return s.surfaceContainerHigh();
    case B::surfaceContainerHighest:
        return s.surfaceContainerHighest();
    }
    return s.surface();
}

// Does not call the onChanged callback, so setting the value from outside does not report a change
// back.
void ScaffoldBasePopupMenu::setValue(Value value)
{
    m_value = value;
    updateView();
}

void ScaffoldBasePopupMenu::setOnChanged(std::function<void(Value)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

QString ScaffoldBasePopupMenu::defaultText() const
{
    // Names the colour used when no base is set: surfaceContainerLowest under M3 and surface under
    // M2.
    return Theme::current().useMaterial3 ? QStringLiteral("default (surfaceContainerLowest)")
                                         : QStringLiteral("default (surface)");
}

QString ScaffoldBasePopupMenu::shownValue() const
{
    // A disabled tile shows the default text even when a value is stored.
    if (isEnabled() && m_value)
        return label(*m_value, Theme::current().colorScheme.isDark());
    return defaultText();
}

void ScaffoldBasePopupMenu::updateView()
{
    setSubtitle(shownValue());
    const auto &scheme = Theme::current().colorScheme;
    const bool enabled = isEnabled();
    // With no value the swatch shows surface, whatever the design version, and it is marked as the
    // default.
    m_box->setBackgroundColor(m_value ? resolve(*m_value) : QColor(scheme.surface()));
    // Border and icon drop to half alpha while the tile is disabled.
    m_box->setBorderColor(PaintUtil::withAlpha(scheme.outline(), enabled ? 1.0 : 0.5));
    m_box->setIconColor(PaintUtil::withAlpha(scheme.onSurface(), enabled ? 1.0 : 0.5));
    m_box->setIsDefault(!m_value);
}

// Returns nullptr without opening anything when the tile is disabled.
ChoicePopup *ScaffoldBasePopupMenu::openMenu()
{
    if (!isEnabled())
        return nullptr;
    const auto &scheme = Theme::current().colorScheme;
    auto *popup = new ChoicePopup(tile());
    // Entry 0 is the default, and a value at enum position p is entry p + 1; an empty value
    // selects entry 0.
    const int current = m_value ? enumPosition(*m_value) + 1 : 0;
    // The bound is inclusive, so this gives enumCount + 1 entries: the default plus one per base
    // colour.
    for (int i = 0; i <= enumCount<B>(); ++i) {
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::colorRole);
        box->setSelected(i == current);
        // The current entry gets an onSurface border so it stands out from the outline-bordered
        // entries.
        box->setBorderColor(i == current ? QColor(scheme.onSurface()) : QColor(scheme.outline()));
        box->setIconColor(QColor(scheme.onSurface()));
        QString text;
        if (i == 0) {
            box->setBackgroundColor(scheme.surface());
            box->setIsDefault(true);
            text = defaultText();
        } else {
            // Relies on entry i mapping to the enum value with underlying number i - 1.
            const auto base = static_cast<B>(i - 1);
            box->setBackgroundColor(resolve(base));
            text = label(base, scheme.isDark());
        }
        popup->addEntry(choiceEntry(box, text, TextStyleRole::labelLarge));
    }
    popup->setCurrentIndex(current);
    popup->setPanelWidth(300);
    popup->setMaxPanelHeight(600);
    popup->setScrollBarAlwaysOn(true);
    // Only reports the pick; the owner must call setValue for the tile to show it. Entry 0 maps
    // back to an empty value.
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        if (m_onChanged)
            m_onChanged(index == 0 ? Value() : Value(static_cast<B>(index - 1)));
    });
    popup->open();
    return popup;
}

void ScaffoldBasePopupMenu::changeEvent(QEvent *event)
{
    ListTileReveal::changeEvent(event);
    // Enabling or disabling changes both the subtitle and the alphas, so the view is rebuilt.
    if (event->type() == QEvent::EnabledChange)
        updateView();
}
