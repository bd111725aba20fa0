#pragma once

#include "ui/shell/drop_down_card.h"
#include "ui/shell/menu/main_menu_search.h"

#include <QPointer>
#include <QWidget>

class MainMenuController;
class OutsideTapWatcher;
class QLineEdit;
class QListWidget;
class QToolButton;

// The top bar's search field over the 72 menu destinations: a rounded bar with the search icon,
// the hint "Search using SearchBar" and a voice-search toggle. Tapping or typing opens the
// suggestions under the bar: every destination whose name contains the text (capital-case title
// over "/" + name), or one "No results found for …" row. Choosing a suggestion selects it on the
// field's own menu controller and closes the suggestions with the name as the text.
class AppSearchBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBoxHeight = 70;
    static constexpr int kBoxPadding = 16;

    explicit AppSearchBar(MainMenuController *controller, QWidget *parent = nullptr);
    ~AppSearchBar() override;

    QLineEdit *field() const { return m_field; }
    QToolButton *voiceButton() const { return m_voice; }
    bool voiceSearchOn() const { return m_voiceSearchOn; }
    MainMenuController *controller() const { return m_controller; }

    bool isViewOpen() const { return m_view != nullptr; }
    void openView();
    void closeView();
    // The rows the view lists now: titles, or the single no-results text.
    QStringList suggestionTitles() const;
    QStringList suggestionSubtitles() const;
    // Taps the suggestion in `row`.
    void chooseSuggestion(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refreshSuggestions();
    void placeView();
    QRectF barRect() const;

    MainMenuController *m_controller;
    QLineEdit *m_field;
    QToolButton *m_voice;
    bool m_voiceSearchOn = false;
    MainMenuSearchResult m_result;
    QPointer<DropDownCard> m_view;
    QListWidget *m_list = nullptr;
    OutsideTapWatcher *m_watcher = nullptr;
};
