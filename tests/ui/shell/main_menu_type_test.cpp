/*
 * Checks that the menu destination enum, its name strings and its reverse lookup all agree with
 * one fixed list of names. allMainMenuTypes must yield the values 0 to count-1 in order.
 * mainMenuTypeName must map each value to its string, and mainMenuTypeFromName must map that
 * string back. A second test gives near-miss spellings that the lookup has to reject with nullopt.
 * kNames alone sets the expected order, so adding, removing or moving an enum value means changing
 * this array at the same position.
 */
#include "ui/shell/menu/main_menu_type.h"

#include <gtest/gtest.h>

namespace {

// The destinations as users see them in the search results, in their fixed order.
const char *const kNames[] = {"ecommerceDashboard",
                              "crmDashboard",
                              "jobDashboard",
                              "projectDashboard",
                              "analyticsDashboard",
                              "cryptoDashboard",
                              "salesDashboard",
                              "product",
                              "addProduct",
                              "productDetails",
                              "customers",
                              "projects",
                              "calendar",
                              "chat",
                              "email",
                              "login",
                              "register",
                              "forgotPassword",
                              "twoStepAuth",
                              "buttonsWidgets",
                              "toastWidgets",
                              "modelWidgets",
                              "tabsWidgets",
                              "otherWidgets",
                              "dialogWidgets",
                              "carouselsWidgets",
                              "baseInputForm",
                              "repeaterForm",
                              "fileUploadForm",
                              "wizardForm",
                              "maskForm",
                              "validationForm",
                              "error404",
                              "error500",
                              "maintenance",
                              "comingSoon",
                              "extraPages",
                              "faqs",
                              "pricing",
                              "timeline",
                              "table",
                              "graph",
                              "materialWidget",
                              "dashboard",
                              "ecommerce",
                              "auth",
                              "widgets",
                              "form",
                              "error",
                              "portfolio",
                              "basicTable",
                              "dataTable",
                              "responsiveTable",
                              "editableTable",
                              "invoice",
                              "charts",
                              "fileManager",
                              "projectsGridView",
                              "projectsApp",
                              "invoiceDetails",
                              "invoiceApp",
                              "invoiceCreate",
                              "landling",
                              "layouts",
                              "flatLayout",
                              "matarial3Layout",
                              "darkTopNavLayout",
                              "lightTopNavLayout",
                              "darkSideNavLayout",
                              "lightSideNavLayout",
                              "customizationTheme",
                              "restLayout"};

// Round trip per index. For i = 12, the value must be 12, its name must be "calendar", and
// "calendar" must map back to that same value. A value inserted anywhere in the enum shifts every
// later name, so the test fails from that index on.
TEST(ShellMainMenuType, NamesInOrderAndBackAgain)
{
    const QList<MainMenuType> &all = allMainMenuTypes();
    // ASSERT rather than EXPECT, so a size mismatch ends the test before the loop can index kNames
    // past its end (72 names here).
    ASSERT_EQ(all.size(), std::size(kNames));
    // mainMenuTypeCount is a separate constant from the list, and checking both keeps the two from
    // drifting apart.
    ASSERT_EQ(mainMenuTypeCount, int(std::size(kNames)));
    for (int i = 0; i < all.size(); ++i) {
        // Each value's integer equals its position, so the listed values start at zero and leave
        // no gaps.
        EXPECT_EQ(int(all[i]), i);
        EXPECT_EQ(mainMenuTypeName(all[i]), QLatin1String(kNames[i])) << "value " << i;
        // The streamed name labels the failure with the string that did not map back.
        EXPECT_EQ(mainMenuTypeFromName(QLatin1String(kNames[i])), all[i]) << kNames[i];
    }
    // The value spelt with an underscore in code keeps its plain name.
    EXPECT_EQ(mainMenuTypeName(MainMenuType::register_), QStringLiteral("register"));
}

// Lookup is an exact, case-sensitive match against the listed strings. The code spelling
// "register_", a capitalised "Register" and a name with a trailing space all fail. So do "landing"
// and "material3Layout", which differ from the listed "landling" and "matarial3Layout". The empty
// string also fails.
TEST(ShellMainMenuType, UnknownNamesHaveNoValue)
{
    for (const char *name : {"register_", "Register", "landing", "material3Layout", "", "chat "})
        EXPECT_EQ(mainMenuTypeFromName(QLatin1String(name)), std::nullopt) << '"' << name << '"';
}

} // namespace
