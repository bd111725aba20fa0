/*
 * Builds the toggle and segmented samples on ConnectedButtons. toggleSet() makes a non-exclusive
 * toggle group of three icon-only buttons. ToggleButtonsShowcase creates two of them, keeping the
 * first as m_enabled and disabling the second. SegmentedButtonShowcase fills one segmented group
 * with four labels and preselects one.
 */
#include "ui/widgets/samples/connected_button_showcases.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/connected_buttons.h"
#include "ui/widgets/material/wrap_layout.h"

namespace {
ConnectedButtons *toggleSet(QWidget *parent)
{
    auto *set = new ConnectedButtons(ConnectedButtons::Kind::toggle, parent);
    // Non-exclusive, so several buttons may be selected at once, as the enabled set shows with
    // indices 0 and 2.
    set->setExclusive(false);
    const struct
    {
        const char *icon;
        const char *name;
    } buttons[] = {{"adb", "Adb"}, {"phone", "Phone"}, {"account_circle", "Account"}};
    for (const auto &b : buttons)
        set->addButton(QString(), MaterialIcon::icon(QString::fromLatin1(b.icon)))
            ->setAccessibleName(QString::fromLatin1(b.name));
    return set;
}
} // namespace

ToggleButtonsShowcase::ToggleButtonsShowcase(QWidget *parent)
    : QWidget(parent)
    , m_enabled(toggleSet(this))
{
    auto *layout = new WrapLayout(this, 16, 8);
    m_enabled->setSelected(0, true);
    m_enabled->setSelected(2, true);
    layout->addWidget(m_enabled);
    ConnectedButtons *disabled = toggleSet(this);
    disabled->setSelected(0, true);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
}

SegmentedButtonShowcase::SegmentedButtonShowcase(QWidget *parent)
    : QWidget(parent)
    , m_segments(new ConnectedButtons(ConnectedButtons::Kind::segmented, this))
{
    auto *layout = new WrapLayout(this);
    for (const char *label : {"Day", "Week", "Month", "Year"})
        m_segments->addButton(QString::fromLatin1(label));
    // Index 1 is "Week", the second label added.
    m_segments->setSelected(1, true);
    layout->addWidget(m_segments);
}
