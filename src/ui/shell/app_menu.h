#pragma once

#include "ui/shell/menu/responsive_menu_items.h"
#include "ui/shell/menu_entry_host.h"

#include <QWidget>
#include <functional>

class MenuItemView;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The menu panel of the responsive frame, built once for the side panel and once inside the
// drawer: a header bar with the menu-header button and the title, then a scrolling list of the
// menu header block (only where labels show), one view per top-level entry and a divider.
// It lays itself out against the width it is given: while that width animates, the content
// keeps the full menu's layout and is cut off rather than squeezed.
class AppMenu : public QWidget, public MenuEntryHost
{
    Q_OBJECT

public:
    struct Options
    {
        QString title;
        double railWidth = 66;
        double menuWidth = 280;
        QList<ResponsiveMenuItems> items;
        QList<bool> itemsEnabled;
        // Builds the block at the top of the list (the user block); may be empty.
        std::function<QWidget *()> headerFactory;
    };

    explicit AppMenu(Options options, QWidget *parent = nullptr);

    void setOnMenuButton(std::function<void()> callback) { m_onMenuButton = std::move(callback); }
    void setOnSelect(std::function<void(MainMenuType)> callback)
    {
        m_onSelect = std::move(callback);
    }

    // The width the panel is given (its own geometry follows the frame's animation).
    void setAvailableWidth(double width);
    double availableWidth() const { return m_width; }
    void setRailWidth(double railWidth);
    void setMenuItems(const QList<ResponsiveMenuItems> &items, const QList<bool> &enabled);
    void setItemsEnabled(const QList<bool> &enabled);

    MenuItemView *entryView(const QString &name) const;
    QList<MenuItemView *> entryViews() const { return m_entries; }
    QWidget *headerBlock() const { return m_header; }
    QToolButton *menuButton() const { return m_menuButton; }
    QString title() const;

    // MenuEntryHost
    MenuEntryMetrics entryMetrics() const override;
    const MenuHighlight &highlight() const override { return m_highlight; }
    void chooseEntry(MainMenuType menu) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildEntries();
    void relayout();
    void refreshEntries();
    void applyTheme();
    double headerHeight() const;

    Options m_options;
    double m_width;
    MenuHighlight m_highlight;
    std::function<void()> m_onMenuButton;
    std::function<void(MainMenuType)> m_onSelect;
    QWidget *m_headerBar;
    QToolButton *m_menuButton;
    QColor m_menuIconColor; // the colour the menu button's icon was last made in
    QLabel *m_title;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QWidget *m_header = nullptr;
    QList<MenuItemView *> m_entries;
};
