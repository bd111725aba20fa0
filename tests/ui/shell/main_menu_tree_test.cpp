/*
 * Tests the main menu tree that mainMenuTree() builds. kMenu gives the English tree entry by
 * entry: section title, label, icon, name and the label=name pairs of the children. The other
 * tests check that entries and children map onto the destinations with no child listed twice, that
 * eight destinations have no entry, and that labels come from the language in force when the tree
 * is built. The fixture sets English before and after each test.
 */
#include "tests/ui/shell/shell_test_language.h"
#include "ui/shell/menu/main_menu_tree.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// One expected top-level entry: section is set only on the entry that opens a section; outlined is
// the icon's style flag.
struct ExpectedEntry
{
    const char *section;
    const char *label;
    const char *icon;
    bool outlined;
    const char *name;
    // "Label=name" pairs of the children, in order.
    QStringList children;
};

// The menu as an English-speaking user sees it.
const ExpectedEntry kMenu[] = {
    {"",
     "Dashboards",
     "dashboard",
     true,
     "dashboard",
     {"eCommerce=ecommerceDashboard", "Crypto=cryptoDashboard"}},
    {"", "Landing Page", "layers", false, "landling", {}},
    {"Custom",
     "Layouts",
     "palette",
     true,
     "layouts",
     {"Theme Customization=customizationTheme", "Flat Design=flatLayout",
      "Material3 Design=matarial3Layout", "Light TopNav=lightTopNavLayout",
      "Dark TopNav=darkTopNavLayout", "Light SideNav=lightSideNavLayout",
      "Dark SideNav=darkSideNavLayout", "Reset Layout=restLayout"}},
    {"App",
     "eCommerce",
     "shopping_cart",
     true,
     "ecommerce",
     {"Product=product", "Add Product=addProduct", "Product Details=productDetails",
      "Customer=customers"}},
    {"",
     "Project",
     "work_outline",
     false,
     "projectsApp",
     {"Project GridView=projectsGridView", "Karban Board=projects"}},
    {"", "Calendar", "calendar_month", true, "calendar", {}},
    {"", "File Manager", "folder", true, "fileManager", {}},
    {"", "Chat", "message", true, "chat", {}},
    {"", "Email", "email", true, "email", {}},
    {"",
     "Invoice",
     "receipt_long",
     true,
     "invoiceApp",
     {"Invoice List=invoice", "Invoice Details=invoiceDetails", "Create Invoice=invoiceCreate"}},
    {"Pages",
     "Authentication",
     "key",
     true,
     "auth",
     {"Login=login", "Register=register", "Forgot Password=forgotPassword",
      "Two Step Auth=twoStepAuth"}},
    {"",
     "Error Pages",
     "error_outline",
     true,
     "error",
     {"Error 404=error404", "Error 500=error500", "Maintenance=maintenance",
      "Coming Soon=comingSoon"}},
    {"",
     "Extra Pages",
     "pages",
     true,
     "extraPages",
     {"Portfolio=portfolio", "FAQ=faqs", "Pricing=pricing"}},
    {"Components",
     "Widgets",
     "now_widgets",
     true,
     "widgets",
     {"Buttons=buttonsWidgets", "Toasts=toastWidgets", "Model=modelWidgets", "Tabs=tabsWidgets",
      "Dialogs=dialogWidgets", "Carousels=carouselsWidgets", "Others=otherWidgets"}},
    {"",
     "Forms",
     "book",
     true,
     "form",
     {"Base Inputs=baseInputForm", "Form Validation=validationForm", "File Dropzone=fileUploadForm",
      "Repeater=repeaterForm", "Form Wizard=wizardForm", "Form Mask=maskForm"}},
    {"",
     "Tables",
     "table_bar",
     true,
     "table",
     {"Basic Table=basicTable", "Data Table=dataTable", "Responsive Table=responsiveTable",
      "Editable Table=editableTable"}},
    {"", "Charts", "auto_graph", true, "charts", {}},
};

class ShellMenuTree : public ::testing::Test
{
protected:
    // Both ends switch to English, so a test that changes the language does not leak it into the
    // next test.
    void SetUp() override { useLanguage(QStringLiteral("en")); }
    void TearDown() override { useLanguage(QStringLiteral("en")); }
};

TEST_F(ShellMenuTree, EnglishTreeAsShown)
{
    const QList<ResponsiveMenuItems> tree = mainMenuTree();
    // The tree must have exactly as many top-level entries as kMenu, in the same order.
    ASSERT_EQ(tree.size(), std::size(kMenu));
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const ResponsiveMenuItems &entry = tree[i];
        const ExpectedEntry &expected = kMenu[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(entry.section, QLatin1String(expected.section));
        EXPECT_EQ(entry.label, QLatin1String(expected.label));
        // Icons compare as a name together with the outlined flag.
        EXPECT_EQ(entry.icon, (MenuIcon {QLatin1String(expected.icon), expected.outlined}));
        EXPECT_EQ(entry.name, QLatin1String(expected.name));
        QStringList children;
        for (const ResponsiveMenuItems &child : entry.children) {
            children << child.label + QLatin1Char('=') + child.name;
            // Every child has the "info" icon, no section and no children of its own.
            EXPECT_EQ(child.icon.name, QStringLiteral("info"));
            EXPECT_TRUE(child.section.isEmpty());
            EXPECT_FALSE(child.isGroup());
        }
        EXPECT_EQ(children, expected.children);
        // An entry is a group exactly when it has children.
        EXPECT_EQ(entry.isGroup(), !expected.children.isEmpty());
    }
}

TEST_F(ShellMenuTree, EveryDestinationButEightHasAnEntry)
{
    QSet<MainMenuType> inMenu;
    for (const ResponsiveMenuItems &entry : mainMenuTree()) {
        // Each entry's name must map to a destination type.
        ASSERT_TRUE(entry.type().has_value()) << entry.name.toStdString();
        inMenu << *entry.type();
        for (const ResponsiveMenuItems &child : entry.children) {
            ASSERT_TRUE(child.type().has_value()) << child.name.toStdString();
            // A destination may appear as a child only once and never after an entry that already
            // used it.
            EXPECT_FALSE(inMenu.contains(*child.type())) << "twice: " << child.name.toStdString();
            inMenu << *child.type();
        }
    }
    QSet<MainMenuType> missing;
    for (MainMenuType type : allMainMenuTypes()) {
        if (!inMenu.contains(type))
            missing << type;
    }
    using T = MainMenuType;
    // These eight destinations are reachable by other means but have no menu entry.
    EXPECT_EQ(missing,
              (QSet<MainMenuType> {T::crmDashboard, T::jobDashboard, T::projectDashboard,
                                   T::analyticsDashboard, T::salesDashboard, T::timeline, T::graph,
                                   T::materialWidget}));
}

TEST_F(ShellMenuTree, LabelsFollowTheLanguageOfEachBuild)
{
    const QList<ResponsiveMenuItems> english = mainMenuTree();
    // The language switch takes effect only for trees built after it.
    useLanguage(QStringLiteral("es"));
    const QList<ResponsiveMenuItems> spanish = mainMenuTree();
    ASSERT_EQ(spanish.size(), english.size());

    // Catalogue keys are translated; the fixed texts and the section titles are not.
    EXPECT_NE(spanish[0].label, english[0].label); // "menu.dashboards"
    EXPECT_NE(spanish[0].label, QStringLiteral("menu.dashboards"));
    // Landing Page, Reset Layout and the section title Pages are fixed texts and stay in English.
    EXPECT_EQ(spanish[1].label, QStringLiteral("Landing Page"));
    EXPECT_EQ(spanish[2].children.last().label, QStringLiteral("Reset Layout"));
    EXPECT_EQ(spanish[10].section, QStringLiteral("Pages"));
    // A tree built before the switch keeps its labels.
    EXPECT_EQ(english[0].label, QStringLiteral("Dashboards"));
}

} // namespace
