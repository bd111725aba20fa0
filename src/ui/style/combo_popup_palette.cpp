#include "ui/style/combo_popup_palette.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace {

// The combo box's popup, once it has been made (asking the combo box for its view would make it).
QWidget *existingPopup(const QComboBox *combo)
{
    for (QObject *child : combo->children()) {
        if (child->isWidgetType() && child->inherits("QComboBoxPrivateContainer"))
            return static_cast<QWidget *>(child);
    }
    return nullptr;
}

} // namespace

bool ComboPopupPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::PaletteChange || watched == m_handling)
        return false;
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo || !existingPopup(combo))
        return false;
    // The combo box (and every filter after this one) gets the event as usual, once.
    QObject *const outer = m_handling;
    const QPointer<QComboBox> alive(combo);
    m_handling = combo;
    QCoreApplication::sendEvent(combo, event);
    m_handling = outer;
    // The popup takes what a new menu has: the application's palette for menus, set without
    // overriding anything, so the popup follows later application palette changes as a menu does.
    if (QWidget *popup = alive ? existingPopup(alive) : nullptr) {
        QPalette menu = QApplication::palette("QMenu");
        menu.setResolveMask(0);
        popup->setPalette(menu);
    }
    return true;
}
