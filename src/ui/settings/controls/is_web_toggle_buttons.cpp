/*
 * Three exclusive toggle buttons stand for an optional bool: index 0 is true (Web), 1 is none
 * (Actual) and 2 is false (Not Web). indexOf and valueAt convert between the two forms. When the
 * user changes the selection, the onChanged callback runs and the buttons are then reset to
 * m_isWeb. The shown choice therefore follows setIsWeb, not the click.
 */
#include "ui/settings/controls/is_web_toggle_buttons.h"

#include "ui/widgets/material/connected_buttons.h"

#include <QHBoxLayout>

IsWebToggleButtons::IsWebToggleButtons(QWidget *parent)
    : QWidget(parent)
    , m_buttons(new ConnectedButtons(ConnectedButtons::Kind::toggle, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_buttons);
    for (const char *text : {"Web", "Actual", "Not Web"}) {
        ConnectedButton *b = m_buttons->addButton(QString::fromLatin1(text));
        b->setFixedWidth(65);
        QFont f = b->font();
        f.setPixelSize(11);
        b->setFont(f);
    }
    m_buttons->setExclusive(true);
    connect(m_buttons, &ConnectedButtons::selectionChanged, this, [this] {
        // Ignores the selection signals raised by setIsWeb's own setSelected calls.
        if (m_updating)
            return;
        const QList<int> selected = m_buttons->selection();
        // An empty selection, as when the selected button is clicked off, reports the current
        // value again.
        const int index = selected.isEmpty() ? indexOf(m_isWeb) : selected.constFirst();
        if (m_onChanged)
            m_onChanged(valueAt(index));
        // If the callback already called setIsWeb with the new value, that value is kept;
        // otherwise the buttons go back to the previous one.
        setIsWeb(m_isWeb);
    });
    // Starts on "Actual" (none).
    setIsWeb(std::nullopt);
}

int IsWebToggleButtons::indexOf(std::optional<bool> isWeb)
{
    if (!isWeb)
        return 1;
    return *isWeb ? 0 : 2;
}

std::optional<bool> IsWebToggleButtons::valueAt(int index)
{
    if (index == 0)
        return true;
    if (index == 2)
        return false;
    return std::nullopt;
}

void IsWebToggleButtons::setIsWeb(std::optional<bool> isWeb)
{
    m_isWeb = isWeb;
    m_updating = true;
    const int selected = indexOf(isWeb);
    for (int i = 0; i < 3; ++i)
        m_buttons->setSelected(i, i == selected);
    m_updating = false;
}

void IsWebToggleButtons::setOnChanged(std::function<void(std::optional<bool>)> onChanged)
{
    m_onChanged = std::move(onChanged);
}
