#pragma once

#include <QWidget>

class SearchBar;
class SearchView;

// The search bar sample titled "SearchBar": tapping the bar or typing opens the search view below
// it, whose seven rows "item 0" to "item 6" close it with that row as the query.
class SearchBarShowcase : public QWidget
{
public:
    explicit SearchBarShowcase(QWidget *parent = nullptr);
    SearchBar *searchBar() const { return m_bar; }
    SearchView *searchView() const { return m_view; }
    void openView();
    void closeView(const QString &query);

private:
    SearchBar *m_bar;
    SearchView *m_view;
};
