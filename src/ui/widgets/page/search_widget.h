#pragma once

#include <QWidget>

class SearchBar;
class SearchView;

// A demonstration search field: a search bar ("Search using SearchBar") that opens its search
// view when tapped or typed in; the view always lists "item 0" to "item 6", and choosing one
// closes it with that row as the query. The bar's voice toggle only flips its icon.
class SearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWidget(QWidget *parent = nullptr);

    SearchBar *searchBar() const { return m_bar; }
    SearchView *searchView() const { return m_view; }
    bool voiceSearchOn() const;
    void openView();
    void closeView(const QString &query);

private:
    SearchBar *m_bar;
    SearchView *m_view;
};
