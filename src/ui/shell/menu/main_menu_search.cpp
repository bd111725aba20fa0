/*
 * Turns destination names into display titles and matches the search box's query against them;
 * searchMainMenu calls capitalCase for the title of each hit.
 */
#include "ui/shell/menu/main_menu_search.h"

QString capitalCase(const QString &name)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A capital that follows another capital does not split, so "ABc" stays the one word
        // "Abc"; the i > 0 test keeps a leading capital from producing an empty word.
        if (i > 0 && c.isUpper()) {
            const QChar before = name.at(i - 1);
            if (before.isLower() || before.isDigit()) {
                words << word;
                word.clear();
            }
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (QString &w : words)
        w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

MainMenuSearchResult searchMainMenu(const QString &query)
{
    MainMenuSearchResult result;
    // Only the query is lowered here and each name is lowered in the loop, so the match ignores
    // case on both sides.
    const QString needle = query.toLower();
    for (MainMenuType type : allMainMenuTypes()) {
        const QString name = mainMenuTypeName(type);
        if (name.toLower().contains(needle))
            result.suggestions.append({type, capitalCase(name), QLatin1Char('/') + name});
    }
    if (result.suggestions.isEmpty() && !query.isEmpty())
        result.noResultsText = QStringLiteral("No results found for \"") + query + QLatin1Char('"');
    return result;
}
