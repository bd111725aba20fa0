/*
 * Builds the navigation menu tree from a fixed table, in display order. Each entry gets a label
 * from a Label, which is either translated through trKey or used as written, an icon, and the name
 * of its MainMenuType, so ResponsiveMenuItems::type() maps it back through mainMenuTypeFromName.
 * Groups carry a type of their own as well. Sub-entries are leaves without sections or children.
 */
#include "ui/shell/menu/main_menu_tree.h"

#include "core/localization.h"

namespace {

using T = MainMenuType;

// A label is either a catalogue key, translated when the tree is built, or a fixed text.
struct Label
{
    // Points at a string literal in every use below, so the pointer outlives the Label.
    const char *text;
    bool isKey;
    // Translation happens at each resolve(), that is each time mainMenuTree() runs, not once for
    // all calls.
    QString resolve() const { return isKey ? trKey(text) : QString::fromUtf8(text); }
};

// key() and text() only choose isKey; fixed texts such as "Landing Page" read the same in every
// language.
Label key(const char *k)
{
    return {k, true};
}
Label text(const char *t)
{
    return {t, false};
}
// The bool fills MenuIcon::outlined, and the ligature name is read as Latin-1.
MenuIcon filled(const char *name)
{
    return {QString::fromLatin1(name), false};
}
MenuIcon outlined(const char *name)
{
    return {QString::fromLatin1(name), true};
}

// Sub-entries carry an icon that is never drawn.
ResponsiveMenuItems child(Label label, T type)
{
    // The empty braces give the child an empty section and no children, so every sub-entry is a
    // leaf and isGroup() is false for it.
    return {{}, label.resolve(), filled("info"), mainMenuTypeName(type), {}};
}

ResponsiveMenuItems entry(const char *section, Label label, MenuIcon icon, T type,
                          QList<ResponsiveMenuItems> children = {})
{
    // A null section becomes an empty QString, which ResponsiveMenuItems treats as no title above
    // the entry.
    return {section ? QString::fromUtf8(section) : QString(), label.resolve(), std::move(icon),
            mainMenuTypeName(type), std::move(children)};
}

} // namespace

QList<ResponsiveMenuItems> mainMenuTree()
{
    // A section string is set only on the entry that opens it ("Custom", "App", "Pages",
    // "Components"), and the entries after it pass nullptr and draw no title. Destinations that
    // have no entry here, such as crmDashboard or timeline, still appear in searchMainMenu, which
    // walks every MainMenuType. The restLayout child leads to MainMenuController's reset request
    // rather than to a page.
    return {
        entry(nullptr, key("menu.dashboards"), outlined("dashboard"), T::dashboard,
              {child(key("menu.ecommerce"), T::ecommerceDashboard),
               child(key("menu.crypto"), T::cryptoDashboard)}),
        entry(nullptr, text("Landing Page"), filled("layers"), T::landling),
        entry("Custom", text("Layouts"), outlined("palette"), T::layouts,
              {child(key("menu.themeCustomization"), T::customizationTheme),
               child(key("menu.flatDesign"), T::flatLayout),
               child(key("menu.material3Design"), T::matarial3Layout),
               child(key("menu.lightTopNav"), T::lightTopNavLayout),
               child(key("menu.darkTopNav"), T::darkTopNavLayout),
               child(key("menu.lightSideNav"), T::lightSideNavLayout),
               child(key("menu.darkSideNav"), T::darkSideNavLayout),
               child(text("Reset Layout"), T::restLayout)}),
        entry("App", key("menu.ecommerce"), outlined("shopping_cart"), T::ecommerce,
              {child(key("common.product"), T::product),
               child(key("menu.addProduct"), T::addProduct),
               child(key("menu.productDetails"), T::productDetails),
               child(key("common.customer"), T::customers)}),
        entry(nullptr, key("menu.project"), filled("work_outline"), T::projectsApp,
              {child(text("Project GridView"), T::projectsGridView),
               child(text("Karban Board"), T::projects)}),
        entry(nullptr, key("menu.calendar"), outlined("calendar_month"), T::calendar),
        entry(nullptr, text("File Manager"), outlined("folder"), T::fileManager),
        entry(nullptr, key("menu.chat"), outlined("message"), T::chat),
        entry(nullptr, key("menu.email"), outlined("email"), T::email),
        entry(nullptr, key("menu.invoice"), outlined("receipt_long"), T::invoiceApp,
              {child(text("Invoice List"), T::invoice),
               child(text("Invoice Details"), T::invoiceDetails),
               child(text("Create Invoice"), T::invoiceCreate)}),
        entry("Pages", key("menu.authentication"), outlined("key"), T::auth,
              {child(key("menu.login"), T::login), child(key("menu.register"), T::register_),
               child(key("menu.forgotPassword"), T::forgotPassword),
               child(text("Two Step Auth"), T::twoStepAuth)}),
        entry(nullptr, key("menu.errorPages"), outlined("error_outline"), T::error,
              {child(key("menu.error404"), T::error404), child(key("menu.error500"), T::error500),
               child(key("menu.maintenance"), T::maintenance),
               child(key("menu.comingSoon"), T::comingSoon)}),
        entry(nullptr, key("menu.extraPages"), outlined("pages"), T::extraPages,
              {child(key("menu.portfolio"), T::portfolio), child(key("menu.faq"), T::faqs),
               child(key("menu.pricing"), T::pricing)}),
        entry("Components", key("menu.widgets"), outlined("now_widgets"), T::widgets,
              {child(key("menu.buttons"), T::buttonsWidgets),
               child(key("menu.toasts"), T::toastWidgets),
               child(key("menu.model"), T::modelWidgets), child(key("menu.tabs"), T::tabsWidgets),
               child(key("menu.dialogs"), T::dialogWidgets),
               child(key("menu.carousels"), T::carouselsWidgets),
               child(key("menu.others"), T::otherWidgets)}),
        entry(nullptr, key("menu.forms"), outlined("book"), T::form,
              {child(key("menu.baseInputs"), T::baseInputForm),
               child(key("menu.formValidation"), T::validationForm),
               child(key("menu.fileDropzone"), T::fileUploadForm),
               child(key("menu.repeater"), T::repeaterForm),
               child(key("menu.formWizard"), T::wizardForm),
               child(key("menu.formMask"), T::maskForm)}),
        entry(nullptr, key("menu.tables"), outlined("table_bar"), T::table,
              {child(key("menu.basicTable"), T::basicTable),
               child(key("menu.dataTable"), T::dataTable),
               child(key("menu.responsiveTable"), T::responsiveTable),
               child(key("menu.editableTable"), T::editableTable)}),
        entry(nullptr, key("menu.charts"), outlined("auto_graph"), T::charts),
    };
}
