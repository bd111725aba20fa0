#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QMenu;
class QShortcut;

// The entries of the MenuAnchor sample's context menu.
enum class MenuEntry {
    about,
    showMessage,
    hideMessage,
    colorMenu,
    colorRed,
    colorGreen,
    colorBlue
};

QString menuEntryLabel(MenuEntry entry);
QKeySequence menuEntryShortcut(MenuEntry entry); // empty for entries without one

// A card that opens a context menu wherever it is clicked: "About", a disabled item, a message
// toggle and a "Color" sub-menu; it shows the message and the last chosen entry. The menu's
// shortcuts are registered with the window while the sample exists (when no other sample holds
// them already).
class MenuAnchorShowcase : public QWidget
{
public:
    explicit MenuAnchorShowcase(QWidget *parent = nullptr);
    ~MenuAnchorShowcase() override;

    bool messageShown() const { return m_showMessage; }
    QString lastSelection() const { return m_lastSelection; }
    // Acts on an entry as if it was chosen from the menu.
    void activate(MenuEntry entry);
    // The context menu as it would open now.
    QMenu *buildMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void registerShortcuts();

    QWidget *m_card;
    QLabel *m_message;
    QLabel *m_last;
    QString m_lastSelection;
    bool m_showMessage = false;
    QList<QShortcut *> m_shortcuts;
};
