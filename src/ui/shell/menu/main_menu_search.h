#pragma once

#include "ui/shell/menu/main_menu_type.h"

#include <QList>
#include <QString>

// The top bar's search over the menu destinations.

// One suggestion row: the destination's name in capital case over "/" + its name.
struct MainMenuSuggestion
{
    MainMenuType type;
    QString title;
    QString subtitle;
    bool operator==(const MainMenuSuggestion &) const = default;
};

struct MainMenuSearchResult
{
    // Matching destinations in their fixed order; every destination for an empty query.
    QList<MainMenuSuggestion> suggestions;
    // The single row shown instead when nothing matches a non-empty query; empty otherwise.
    QString noResultsText;
};

// "ecommerceDashboard" -> "Ecommerce Dashboard": words split where a lower-case letter or a digit
// is followed by a capital, each word capitalised, joined by single blanks ("error404" stays one
// word).
QString capitalCase(const QString &name);

// Destinations whose name contains the query, both compared in lower case.
MainMenuSearchResult searchMainMenu(const QString &query);
