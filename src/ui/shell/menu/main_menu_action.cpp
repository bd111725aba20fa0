/*
 * Translates each menu destination into a single action for the menu controller to carry out:
 * replace the dashboard page, push a stand-alone page, apply a theme layout preset, ask for a
 * theme reset, or do nothing. The anonymous helpers build the aggregate in field order and leave
 * unused fields at their defaults.
 */
#include "ui/shell/menu/main_menu_action.h"

namespace {

MainMenuAction popAndPush(const PageRouteInfo &route)
{
    return {MainMenuAction::Kind::popAndPush, route};
}

MainMenuAction push(const PageRouteInfo &route)
{
    return {MainMenuAction::Kind::push, route};
}

// The route stays default-constructed; only the preset matters for this kind.
MainMenuAction themePreset(ThemeLayoutPreset preset)
{
    return {MainMenuAction::Kind::themePreset, {}, preset};
}

// Route and preset keep their defaults. The reset is not done here: the controller only signals
// it.
MainMenuAction resetTheme()
{
    return {MainMenuAction::Kind::resetTheme, {}};
}

} // namespace

// Content pages use popAndPush so they replace the current dashboard page. Authentication, error,
// maintenance, coming-soon and portfolio pages use push, so back returns to the dashboard.
MainMenuAction MainMenuAction::forType(MainMenuType type)
{
    using T = MainMenuType;
    // clang-format off
    switch (type) {
    case T::ecommerceDashboard: return popAndPush(EcommerceDashboardRoute());
    case T::jobDashboard: return popAndPush(JobDashboardRoute());
    case T::projectDashboard: return popAndPush(ProjectDashboardRoute());
    case T::cryptoDashboard: return popAndPush(CryptoDashboardRoute());
    case T::salesDashboard: return popAndPush(SalesDashboardRoute());
    case T::product: return popAndPush(ProductRoute());
    case T::addProduct: return popAndPush(AddProductRoute());
    case T::productDetails: return popAndPush(ProductDetailsRoute());
    case T::customers: return popAndPush(CustomerRoute());
    case T::projects: return popAndPush(ProjectRoute());
    case T::calendar: return popAndPush(CalanderRoute());
    case T::chat: return popAndPush(ChatRoute());
    case T::email: return popAndPush(EmailRoute());
    // The four authentication pages are pushed rather than swapped in, as stand-alone pages on top
    // of the dashboard.
    case T::login: return push(LoginRoute());
    case T::register_: return push(RegisterRoute());
    case T::forgotPassword: return push(ForgetPasswordRoute());
    case T::twoStepAuth: return push(TwoStepRoute());
    case T::buttonsWidgets: return popAndPush(ButtonsRoute());
    case T::toastWidgets: return popAndPush(ToasrWidgetRoute());
    case T::modelWidgets: return popAndPush(ModelWidgetRoute());
    case T::tabsWidgets: return popAndPush(TabWidgetRoute());
    case T::otherWidgets: return popAndPush(OtherWidgetRoute());
    case T::dialogWidgets: return popAndPush(DialogWidgetRoute());
    case T::carouselsWidgets: return popAndPush(CarouselsWidgetRoute());
    case T::baseInputForm: return popAndPush(BaseFormRoute());
    case T::repeaterForm: return popAndPush(NestedFormRoute());
    case T::fileUploadForm: return popAndPush(FileDropzoneRoute());
    case T::wizardForm: return popAndPush(WizardFormRoute());
    case T::maskForm: return popAndPush(FormMaskRoute());
    case T::validationForm: return popAndPush(ValidationFormRoute());
    // Error, maintenance and coming-soon pages are also pushed as stand-alone pages.
    case T::error404: return push(Error404Route());
    case T::error500: return push(Error500Route());
    case T::maintenance: return push(MaintenanceRoute());
    case T::comingSoon: return push(ComingSoonRoute());
    case T::faqs: return popAndPush(FaqRoute());
    case T::pricing: return popAndPush(PricingRoute());
    case T::materialWidget: return popAndPush(MaterialWidgetRoute());
    // Portfolio is pushed as well, unlike the content pages listed around it.
    case T::portfolio: return push(PortfolioRoute());
    case T::basicTable: return popAndPush(BasicTableRoute());
    case T::dataTable: return popAndPush(DataTableRoute());
    case T::responsiveTable: return popAndPush(ResponsiveTableRoute());
    case T::editableTable: return popAndPush(EditableTableRoute());
    case T::invoice: return popAndPush(InvoiceRoute());
    case T::invoiceDetails: return popAndPush(InvoiceDetailsRoute());
    case T::invoiceCreate: return popAndPush(CreateInvoiceRoute());
    case T::charts: return popAndPush(ChartsRoute());
    case T::fileManager: return popAndPush(FileManagerRoute());
    case T::projectsGridView: return popAndPush(ProjectGridViewRoute());
    case T::landling: return popAndPush(LandingRoute());
    // The six layout entries change theme settings instead of navigating; customizationTheme below
    // is the only theme entry with a page of its own.
    case T::flatLayout: return themePreset(ThemeLayoutPreset::flat);
    case T::matarial3Layout: return themePreset(ThemeLayoutPreset::material3);
    case T::darkTopNavLayout: return themePreset(ThemeLayoutPreset::darkTopNav);
    case T::lightTopNavLayout: return themePreset(ThemeLayoutPreset::lightTopNav);
    case T::darkSideNavLayout: return themePreset(ThemeLayoutPreset::darkSideNav);
    case T::lightSideNavLayout: return themePreset(ThemeLayoutPreset::lightSideNav);
    case T::customizationTheme: return popAndPush(SettingRoute());
    // Resetting yields only a request, and nothing changes until the user confirms.
    case T::restLayout: return resetTheme();
    // Groups and destinations without a page of their own.
    case T::crmDashboard:
    case T::analyticsDashboard:
    case T::extraPages:
    case T::timeline:
    case T::table:
    case T::graph:
    case T::dashboard:
    case T::ecommerce:
    case T::auth:
    case T::widgets:
    case T::form:
    case T::error:
    case T::projectsApp:
    case T::invoiceApp:
    // Group headers and entries without a page yield a default action, Kind::none with an empty
    // route, so selecting them only changes the selection.
    case T::layouts: return {};
    }
    // clang-format on
    return {};
}
