#pragma once

#include "ui/widgets/page/search_widget.h"

#include <QWidget>

class SearchBar;
class SearchView;

// The search bar sample: the title "SearchBar" over the demonstration search field (tapping the
// bar or typing opens the search view, whose rows "item 0" to "item 6" close it with that row
// as the query).
class SearchBarShowcase : public QWidget
{
public:
    explicit SearchBarShowcase(QWidget *parent = nullptr);
    SearchBar *searchBar() const { return m_search->searchBar(); }
    SearchView *searchView() const { return m_search->searchView(); }
    void openView() { m_search->openView(); }
    void closeView(const QString &query) { m_search->closeView(query); }

private:
    SearchWidget *m_search;
};
