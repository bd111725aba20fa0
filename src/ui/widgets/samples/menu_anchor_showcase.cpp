/*
 * Implements the MenuAnchor sample: a focusable card whose event filter opens a freshly built
 * context menu on mouse release, or on Enter, Return, Space or Menu. Every menu action and every
 * window shortcut goes through activate(). It records the entry's label, toggles the message or
 * opens an About dialog, then calls refresh() to rewrite the two labels. registerShortcuts()
 * creates window shortcuts on first show. A property on the top-level window marks which sample
 * owns them, and the destructor clears that mark and deletes the shortcuts.
 */
#include "ui/widgets/samples/menu_anchor_showcase.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/license_page.h"
#include "ui/widgets/material/surface_card.h"
#include "ui/widgets/material/themed_label.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
// Name of the dynamic property set on the top-level window to the owning sample; any valid value
// means shortcuts already exist there.
const char *const kShortcutOwner = "menuAnchorShortcutOwner";
}

QString menuEntryLabel(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::about:
        return QStringLiteral("About");
    case MenuEntry::showMessage:
        return QStringLiteral("Show Message");
    case MenuEntry::hideMessage:
        return QStringLiteral("Hide Message");
    case MenuEntry::colorMenu:
        return QStringLiteral("Color");
    case MenuEntry::colorRed:
        return QStringLiteral("Red");
    case MenuEntry::colorGreen:
        return QStringLiteral("Green");
    case MenuEntry::colorBlue:
        return QStringLiteral("Blue");
    }
    return {};
}

QKeySequence menuEntryShortcut(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::showMessage:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case MenuEntry::hideMessage:
        return QKeySequence(Qt::CTRL | Qt::Key_H);
    case MenuEntry::colorRed:
        return QKeySequence(Qt::CTRL | Qt::Key_R);
    case MenuEntry::colorGreen:
        return QKeySequence(Qt::CTRL | Qt::Key_G);
    case MenuEntry::colorBlue:
        return QKeySequence(Qt::CTRL | Qt::Key_B);
    // About and the Color sub-menu have no shortcut and get an empty sequence.
    default:
        return {};
    }
}

MenuAnchorShowcase::MenuAnchorShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(
        new ThemedLabel(QStringLiteral("MenuAnchor"), TextStyleRole::titleMedium, this));
    auto *intro = new ThemedLabel(
        QStringLiteral("The M3 MenuAnchor used on a Container as a context menu."),
        TextStyleRole::bodyMedium, this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_card = new SurfaceCard(1, this);
    m_card->setCursor(Qt::PointingHandCursor);
    m_card->setFocusPolicy(Qt::StrongFocus);
    m_card->setAccessibleName(QStringLiteral("MenuAnchor"));
    // The event filter lets this widget handle the card's clicks and keys without a card subclass.
    m_card->installEventFilter(this);
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(20, 16, 20, 20);
    for (const char *line :
         {"Click anywhere on this container to show the MenuAnchor context menu.",
          "Menu keyboard shortcuts also work."}) {
        auto *label = new ThemedLabel(QString::fromLatin1(line), TextStyleRole::bodyMedium, m_card);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    m_message = new ThemedLabel(QString(), TextStyleRole::titleMedium, m_card);
    m_last = new ThemedLabel(QString(), TextStyleRole::bodyMedium, m_card);
    column->addWidget(m_message);
    column->addWidget(m_last);
    layout->addWidget(m_card);
    refresh();
}

MenuAnchorShowcase::~MenuAnchorShowcase()
{
    // Clears the owner mark only if this sample created shortcuts, so another sample's mark is
    // left alone. A later sample shown in the same window can then register its own.
    if (!m_shortcuts.isEmpty() && window())
        window()->setProperty(kShortcutOwner, QVariant());
    // The shortcuts are parented to the window, not to this widget, so without this they would
    // stay on the window after the sample is gone.
    qDeleteAll(m_shortcuts);
}

void MenuAnchorShowcase::showEvent(QShowEvent *event)
{
    // Registration waits until the widget is shown, because window() at construction may still be
    // this widget or a parent not yet in its final window. Later shows return early.
    registerShortcuts();
    QWidget::showEvent(event);
}

void MenuAnchorShowcase::registerShortcuts()
{
    // Only the first sample in a window owns the shortcuts.
    QWidget *host = window();
    // Returns when this sample already holds shortcuts or when another sample has already marked
    // the window.
    if (!m_shortcuts.isEmpty() || host->property(kShortcutOwner).isValid())
        return;
    host->setProperty(kShortcutOwner, QVariant::fromValue<QObject *>(this));
    for (MenuEntry entry : {MenuEntry::showMessage, MenuEntry::hideMessage, MenuEntry::colorRed,
                            MenuEntry::colorGreen, MenuEntry::colorBlue}) {
        auto *shortcut = new QShortcut(menuEntryShortcut(entry), host);
        // WindowShortcut lets the keys work anywhere in the window, not only while the card has
        // focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, entry] {
            // The message entries act only while they are in the menu.
            if ((entry == MenuEntry::showMessage && m_showMessage)
                || (entry == MenuEntry::hideMessage && !m_showMessage))
                return;
            activate(entry);
        });
        m_shortcuts << shortcut;
    }
}

void MenuAnchorShowcase::refresh()
{
    m_message->setText(m_showMessage ? QStringLiteral("The M3 MenuAnchor is cool!") : QString());
    m_last->setText(QStringLiteral("Last Selected: ") + m_lastSelection);
}

void MenuAnchorShowcase::activate(MenuEntry entry)
{
    // The label is stored for every entry, About included, before the entry's own action runs.
    m_lastSelection = menuEntryLabel(entry);
    switch (entry) {
    case MenuEntry::about:
        AlertDialog::open(this, QStringLiteral("MenuAnchor Demo"), QString(),
                          {QStringLiteral("View licenses"), QStringLiteral("Close")},
                          [window = QPointer<QWidget>(window())](int result) {
                              // Result 0 is the first action, "View licenses". "Close" and any
                              // other result do nothing.
                              if (result == 0 && window)
                                  LicensePage::open(window, QStringLiteral("MenuAnchor Demo"),
                                                    QString());
                          });
        break;
    case MenuEntry::showMessage:
    case MenuEntry::hideMessage:
        // Both entries flip the same flag. The shortcut lambda ignores whichever entry does not
        // match the current state, so show and hide alternate.
        m_showMessage = !m_showMessage;
        break;
    default:
        break;
    }
    refresh();
}

QMenu *MenuAnchorShowcase::buildMenu()
{
    // A new menu is built on each opening, so the message item matches m_showMessage at that
    // moment. WA_DeleteOnClose frees the menu once it closes.
    auto *menu = new QMenu(this);
    Material::setMenuKind(menu, Material::MenuKind::menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [this](QMenu *into, MenuEntry entry) {
        QAction *action = into->addAction(menuEntryLabel(entry));
        action->setShortcut(menuEntryShortcut(entry));
        action->setShortcutContext(Qt::WidgetShortcut); // the window's shortcuts do the work
        connect(action, &QAction::triggered, this, [this, entry] { activate(entry); });
        return action;
    };
    add(menu, MenuEntry::about);
    menu->addAction(QStringLiteral("Disabled item"))->setEnabled(false);
    // Only one of the two message entries is offered: Hide while the message shows, Show
    // otherwise.
    add(menu, m_showMessage ? MenuEntry::hideMessage : MenuEntry::showMessage);
    QMenu *colors = menu->addMenu(menuEntryLabel(MenuEntry::colorMenu));
    for (MenuEntry entry : {MenuEntry::colorRed, MenuEntry::colorGreen, MenuEntry::colorBlue})
        add(colors, entry);
    return menu;
}

bool MenuAnchorShowcase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release of any mouse button opens the menu at the pointer. Returning true keeps the
        // card from also handling the release.
        buildMenu()->popup(mouse->globalPosition().toPoint());
        return true;
    }
    if (watched == m_card && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space
            || key == Qt::Key_Menu) {
            // From the keyboard there is no pointer position, so the menu opens at the card's
            // centre.
            buildMenu()->popup(m_card->mapToGlobal(m_card->rect().center()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
