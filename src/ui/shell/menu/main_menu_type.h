#pragma once

#include <QList>
#include <QString>
#include <optional>

// The destinations of the navigation menu and of the top bar's search, in their fixed order.
// The value names double as the menu entries' identifiers and are shown in search results, so
// they are spelt exactly as listed (landling, matarial3Layout and restLayout included). The one
// name that is a C++ keyword carries a trailing underscore in code: MainMenuType::register_ is
// named "register".
// clang-format off
#define QUILLARY_MAIN_MENU_TYPES(X)                                                                \
    X(ecommerceDashboard) X(crmDashboard) X(jobDashboard) X(projectDashboard)                     \
    X(analyticsDashboard) X(cryptoDashboard) X(salesDashboard) X(product) X(addProduct)           \
    X(productDetails) X(customers) X(projects) X(calendar) X(chat) X(email) X(login) X(register_) \
    X(forgotPassword) X(twoStepAuth) X(buttonsWidgets) X(toastWidgets) X(modelWidgets)            \
    X(tabsWidgets) X(otherWidgets) X(dialogWidgets) X(carouselsWidgets) X(baseInputForm)          \
    X(repeaterForm) X(fileUploadForm) X(wizardForm) X(maskForm) X(validationForm) X(error404)     \
    X(error500) X(maintenance) X(comingSoon) X(extraPages) X(faqs) X(pricing) X(timeline)          \
    X(table) X(graph) X(materialWidget) X(dashboard) X(ecommerce) X(auth) X(widgets) X(form)      \
    X(error) X(portfolio) X(basicTable) X(dataTable) X(responsiveTable) X(editableTable)          \
    X(invoice) X(charts) X(fileManager) X(projectsGridView) X(projectsApp) X(invoiceDetails)      \
    X(invoiceApp) X(invoiceCreate) X(landling) X(layouts) X(flatLayout) X(matarial3Layout)        \
    X(darkTopNavLayout) X(lightTopNavLayout) X(darkSideNavLayout) X(lightSideNavLayout)           \
    X(customizationTheme) X(restLayout)
// clang-format on

#define QUILLARY_MAIN_MENU_VALUE(name) name,
enum class MainMenuType { QUILLARY_MAIN_MENU_TYPES(QUILLARY_MAIN_MENU_VALUE) };
#undef QUILLARY_MAIN_MENU_VALUE

#define QUILLARY_MAIN_MENU_COUNT(name) +1
inline constexpr int mainMenuTypeCount = 0 QUILLARY_MAIN_MENU_TYPES(QUILLARY_MAIN_MENU_COUNT);
#undef QUILLARY_MAIN_MENU_COUNT

// Every value, in order.
const QList<MainMenuType> &allMainMenuTypes();
// The value's name, e.g. "ecommerceDashboard".
QString mainMenuTypeName(MainMenuType type);
// The value of that exact name, if any.
std::optional<MainMenuType> mainMenuTypeFromName(const QString &name);
