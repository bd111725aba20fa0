/*
 * Tests the menu search: capitalCase turns a destination name into a title, and searchMainMenu
 * matches a query against the destinations. Results come back in destination order and carry the
 * type, the title and a "/name" subtitle. An empty query lists every destination. A query with no
 * match gives no suggestions and a noResultsText line that quotes the query as typed.
 */
#include "ui/shell/menu/main_menu_search.h"

#include <gtest/gtest.h>

namespace {

// Reduces a result to its titles so that whole lists compare in one check.
QStringList titles(const MainMenuSearchResult &result)
{
    QStringList list;
    for (const MainMenuSuggestion &s : result.suggestions)
        list << s.title;
    return list;
}

TEST(ShellSearch, CapitalCaseTitles)
{
    // The cases show a split before each capital that follows a lower-case letter, digits kept
    // with the word before them, and the rest of the word set in lower case.
    const struct
    {
        const char *name;
        const char *title;
    } cases[] = {
        {"ecommerceDashboard", "Ecommerce Dashboard"},
        {"error404", "Error404"},
        {"matarial3Layout", "Matarial3 Layout"},
        {"twoStepAuth", "Two Step Auth"},
        {"darkTopNavLayout", "Dark Top Nav Layout"},
        {"faqs", "Faqs"},
        {"register", "Register"},
        {"landling", "Landling"},
        {"ABCdef", "Abcdef"}, // capitals after capitals do not split
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(capitalCase(QLatin1String(c.name)), QLatin1String(c.title)) << c.name;
}

TEST(ShellSearch, MatchesInTheirFixedOrder)
{
    const struct
    {
        const char *query;
        QStringList titles;
    } cases[] = {
        {"table", {"Table", "Basic Table", "Data Table", "Responsive Table", "Editable Table"}},
        {"TaBLe", // case does not matter
         {"Table", "Basic Table", "Data Table", "Responsive Table", "Editable Table"}},
        {"layout",
         {"Layouts", "Flat Layout", "Matarial3 Layout", "Dark Top Nav Layout",
          "Light Top Nav Layout", "Dark Side Nav Layout", "Light Side Nav Layout", "Rest Layout"}},
        {"0", {"Error404", "Error500"}},
        {"tdash", {"Project Dashboard"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles(searchMainMenu(QLatin1String(c.query))), c.titles) << c.query;
}

TEST(ShellSearch, SuggestionNamesItsDestination)
{
    const MainMenuSearchResult result = searchMainMenu(QStringLiteral("table"));
    // The five suggestions are table plus the four table destinations, as in the first case above.
    ASSERT_EQ(result.suggestions.size(), 5);
    EXPECT_EQ(result.suggestions[0],
              (MainMenuSuggestion {MainMenuType::table, QStringLiteral("Table"),
                                   QStringLiteral("/table")}));
    EXPECT_EQ(result.suggestions[4],
              (MainMenuSuggestion {MainMenuType::editableTable, QStringLiteral("Editable Table"),
                                   QStringLiteral("/editableTable")}));
    EXPECT_TRUE(result.noResultsText.isEmpty());
}

TEST(ShellSearch, EmptyQueryListsEveryDestination)
{
    const MainMenuSearchResult result = searchMainMenu(QString());
    // Every destination appears, at the index of its enum value.
    ASSERT_EQ(result.suggestions.size(), mainMenuTypeCount);
    for (int i = 0; i < mainMenuTypeCount; ++i)
        EXPECT_EQ(result.suggestions[i].type, MainMenuType(i));
    // Index 16 is register_, whose subtitle drops the underscore.
    EXPECT_EQ(result.suggestions[16].subtitle, QStringLiteral("/register"));
    EXPECT_TRUE(result.noResultsText.isEmpty());
}

TEST(ShellSearch, NoMatchGivesOneRowQuotingTheQuery)
{
    const struct
    {
        QString query;
        QString text;
    } cases[] = {
        {QStringLiteral("xyz"), QStringLiteral("No results found for \"xyz\"")},
        // The query is quoted as typed, blanks and placeholders included.
        {QStringLiteral(" Table"), QStringLiteral("No results found for \" Table\"")},
        {QStringLiteral("%1"), QStringLiteral("No results found for \"%1\"")},
    };
    for (const auto &c : cases) {
        const MainMenuSearchResult result = searchMainMenu(c.query);
        EXPECT_TRUE(result.suggestions.isEmpty()) << c.query.toStdString();
        EXPECT_EQ(result.noResultsText, c.text);
    }
}

} // namespace
