#include "ui/settings/screen/app_bar_style_popup_menu.h"

#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QEvent>

using namespace quillary;
using S = FlexAppBarStyle;

AppBarStylePopupMenu::AppBarStylePopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::colorRole))
{
    setTrailing(m_box);
    setOnTap([this] { openMenu(); });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &AppBarStylePopupMenu::updateView);
    updateView();
}

QString AppBarStylePopupMenu::label(Value value)
{
    if (!value)
        return QStringLiteral("default (surface)");
    switch (*value) {
    case S::primary:
        return QStringLiteral("Primary color");
    case S::material:
        return QStringLiteral("Material surface");
    case S::surface:
        return QStringLiteral("Surface, with primary blend");
    case S::background:
        return QStringLiteral("Background, with primary blend");
    case S::scaffoldBackground:
        return QStringLiteral("Scaffold background");
    case S::custom:
        return QStringLiteral("Custom color");
    }
    return QString();
}

QColor AppBarStylePopupMenu::swatchColor(Value value)
{
    const ThemeData &theme = Theme::current();
    const auto &s = theme.colorScheme;
    if (!value)
        return s.surface();
    switch (*value) {
    case S::primary:
        return s.primary();
    case S::material:
        return s.surface();
    case S::surface:
        return s.surfaceContainer();
    case S::background:
        return s.surfaceContainerLow();
    case S::scaffoldBackground:
        return theme.scaffoldBackgroundColor;
    case S::custom:
        return theme.schemeAppBarColor;
    }
    return s.surface();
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

void AppBarStylePopupMenu::updateView()
{
    const bool enabled = isEnabled();
    setSubtitle(label(enabled ? m_value : Value()));
    const auto &s = Theme::current().colorScheme;
    m_box->setBackgroundColor(swatchColor(enabled ? m_value : Value()));
    m_box->setBorderColor(PaintUtil::withAlpha(s.outline(), enabled ? 1.0 : 0.5));
    m_box->setIsDefault(!m_value);
}

ChoicePopup *AppBarStylePopupMenu::openMenu()
{
    if (!isEnabled())
        return nullptr;
    const auto &s = Theme::current().colorScheme;
    auto *popup = new ChoicePopup(tile());
    const int current = m_value ? enumPosition(*m_value) + 1 : 0;
    for (int i = 0; i <= enumCount<S>(); ++i) {
        const Value v = i == 0 ? Value() : Value(static_cast<S>(i - 1));
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::colorRole);
        box->setSelected(i == current);
        box->setBorderColor(i == current ? QColor(s.onSurface()) : QColor(s.outline()));
        box->setBackgroundColor(swatchColor(v));
        box->setIsDefault(!v);
        popup->addEntry(choiceEntry(box, label(v), TextStyleRole::labelLarge));
    }
    popup->setCurrentIndex(current);
    popup->setMaxPanelHeight(560);
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        if (m_onChanged)
            m_onChanged(index == 0 ? Value() : Value(static_cast<S>(index - 1)));
    });
    popup->open();
    return popup;
}

void AppBarStylePopupMenu::changeEvent(QEvent *event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateView();
}
