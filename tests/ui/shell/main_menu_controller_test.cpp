/*
 * Tests what MainMenuController does for each menu destination. A selection can replace the
 * dashboard's current page, push a stand-alone page, write a theme preset, ask for a reset, or do
 * nothing. The fixture pairs a real AppRouter started at "/dashboard" with TestSettings, whose
 * recorder logs every write to the store. It records the selection and router stack at each
 * changed signal, and answers resetRequested by calling confirmReset only when answerResetDialog
 * is set. settings.restart() reloads the controller to show that writes persisted. The last test
 * default-constructs the controller, which then uses the router and theme controller registered in
 * serviceLocator.
 */
#include "core/app_router.h"
#include "core/service_locator.h"
#include "tests/ui/shell/shell_test_settings.h"
#include "ui/shell/menu/main_menu_controller.h"

#include <gtest/gtest.h>

using namespace quillary;
using Page = AppRouter::Page;
using T = MainMenuType;

// Lets gtest print Page values in failure messages as name[child,child].
void PrintTo(const Page &page, std::ostream *os)
{
    *os << page.name.toStdString() << "[" << page.children.join(QLatin1Char(',')).toStdString()
        << "]";
}

namespace {

// A menu controller over a real router showing "/dashboard" and a theme controller on a box.
class ShellMenuController : public ::testing::Test
{
protected:
    ShellMenuController()
    {
        // Saves are cleared after the navigation, so tests count only writes caused by menu
        // selections.
        showDashboard();
        // Captures the selection and the stack at the moment changed fires, so a test can check
        // that the signal comes after the action is done.
        QObject::connect(&menu, &MainMenuController::changed, [this] {
            notifiedSelection = menu.selected();
            stackWhenNotified = router.stack();
        });
        // Plays the dialog's part: the request is always counted, but confirmReset is called only
        // when answerResetDialog is true.
        QObject::connect(&menu, &MainMenuController::resetRequested, [this] {
            ++resetRequests;
            if (answerResetDialog)
                menu.confirmReset();
        });
    }

    void showDashboard()
    {
        // Leaves the stack equal to kDashboard: DashboardRoute showing CryptoDashboardRoute.
        router.navigateToPath(QStringLiteral("/dashboard"));
        settings.recorder().saves.clear();
    }

    ThemeController &theme() { return settings.controller(); }
    std::vector<RecordingService::Save> &saves() { return settings.recorder().saves; }

    TestSettings settings;
    AppRouter router;
    // Members start up in the order they are declared, so settings and router exist before menu is
    // built from them.
    MainMenuController menu {router, settings.controller()};

    std::optional<MainMenuType> notifiedSelection;
    QList<Page> stackWhenNotified;
    int resetRequests = 0;
    bool answerResetDialog = false;
};

// Expected stack after showDashboard().
const QList<Page> kDashboard {{QStringLiteral("DashboardRoute"), {"CryptoDashboardRoute"}}};

// popAndPush replaces the page shown in the frame, push adds a page on top, preset writes theme
// settings, reset asks for confirmation, and none leaves the router alone.
enum class Op { none, popAndPush, push, preset, reset };

struct ExpectedAction
{
    T type;
    Op op;
    // Stays empty for the operations that open no page.
    const char *route = "";
};

// What each destination does, in the order of the destinations.
const ExpectedAction kActions[] = {
    {T::ecommerceDashboard, Op::popAndPush, "EcommerceDashboardRoute"},
    {T::crmDashboard, Op::none},
    {T::jobDashboard, Op::popAndPush, "JobDashboardRoute"},
    {T::projectDashboard, Op::popAndPush, "ProjectDashboardRoute"},
    {T::analyticsDashboard, Op::none},
    {T::cryptoDashboard, Op::popAndPush, "CryptoDashboardRoute"},
    {T::salesDashboard, Op::popAndPush, "SalesDashboardRoute"},
    {T::product, Op::popAndPush, "ProductRoute"},
    {T::addProduct, Op::popAndPush, "AddProductRoute"},
    {T::productDetails, Op::popAndPush, "ProductDetailsRoute"},
    {T::customers, Op::popAndPush, "CustomerRoute"},
    {T::projects, Op::popAndPush, "ProjectRoute"},
    {T::calendar, Op::popAndPush, "CalanderRoute"},
    {T::chat, Op::popAndPush, "ChatRoute"},
    {T::email, Op::popAndPush, "EmailRoute"},
    {T::login, Op::push, "LoginRoute"},
    {T::register_, Op::push, "RegisterRoute"},
    {T::forgotPassword, Op::push, "ForgetPasswordRoute"},
    {T::twoStepAuth, Op::push, "TwoStepRoute"},
    {T::buttonsWidgets, Op::popAndPush, "ButtonsRoute"},
    {T::toastWidgets, Op::popAndPush, "ToasrWidgetRoute"},
    {T::modelWidgets, Op::popAndPush, "ModelWidgetRoute"},
    {T::tabsWidgets, Op::popAndPush, "TabWidgetRoute"},
    {T::otherWidgets, Op::popAndPush, "OtherWidgetRoute"},
    {T::dialogWidgets, Op::popAndPush, "DialogWidgetRoute"},
    {T::carouselsWidgets, Op::popAndPush, "CarouselsWidgetRoute"},
    {T::baseInputForm, Op::popAndPush, "BaseFormRoute"},
    {T::repeaterForm, Op::popAndPush, "NestedFormRoute"},
    {T::fileUploadForm, Op::popAndPush, "FileDropzoneRoute"},
    {T::wizardForm, Op::popAndPush, "WizardFormRoute"},
    {T::maskForm, Op::popAndPush, "FormMaskRoute"},
    {T::validationForm, Op::popAndPush, "ValidationFormRoute"},
    {T::error404, Op::push, "Error404Route"},
    {T::error500, Op::push, "Error500Route"},
    {T::maintenance, Op::push, "MaintenanceRoute"},
    {T::comingSoon, Op::push, "ComingSoonRoute"},
    {T::extraPages, Op::none},
    {T::faqs, Op::popAndPush, "FaqRoute"},
    {T::pricing, Op::popAndPush, "PricingRoute"},
    {T::timeline, Op::none},
    {T::table, Op::none},
    {T::graph, Op::none},
    {T::materialWidget, Op::popAndPush, "MaterialWidgetRoute"},
    {T::dashboard, Op::none},
    {T::ecommerce, Op::none},
    {T::auth, Op::none},
    {T::widgets, Op::none},
    {T::form, Op::none},
    {T::error, Op::none},
    {T::portfolio, Op::push, "PortfolioRoute"},
    {T::basicTable, Op::popAndPush, "BasicTableRoute"},
    {T::dataTable, Op::popAndPush, "DataTableRoute"},
    {T::responsiveTable, Op::popAndPush, "ResponsiveTableRoute"},
    {T::editableTable, Op::popAndPush, "EditableTableRoute"},
    {T::invoice, Op::popAndPush, "InvoiceRoute"},
    {T::charts, Op::popAndPush, "ChartsRoute"},
    {T::fileManager, Op::popAndPush, "FileManagerRoute"},
    {T::projectsGridView, Op::popAndPush, "ProjectGridViewRoute"},
    {T::projectsApp, Op::none},
    {T::invoiceDetails, Op::popAndPush, "InvoiceDetailsRoute"},
    {T::invoiceApp, Op::none},
    {T::invoiceCreate, Op::popAndPush, "CreateInvoiceRoute"},
    {T::landling, Op::popAndPush, "LandingRoute"},
    {T::layouts, Op::none},
    {T::flatLayout, Op::preset},
    {T::matarial3Layout, Op::preset},
    {T::darkTopNavLayout, Op::preset},
    {T::lightTopNavLayout, Op::preset},
    {T::darkSideNavLayout, Op::preset},
    {T::lightSideNavLayout, Op::preset},
    {T::customizationTheme, Op::popAndPush, "SettingRoute"},
    {T::restLayout, Op::reset},
};

TEST_F(ShellMenuController, EveryDestinationDoesItsAction)
{
    // The table must have one row per destination, in enum order, so a new destination fails here
    // until it is listed.
    ASSERT_EQ(std::size(kActions), size_t(mainMenuTypeCount));
    // Before any selection the controller reports ecommerceDashboard.
    EXPECT_EQ(menu.selected(), T::ecommerceDashboard);
    for (const ExpectedAction &expected : kActions) {
        SCOPED_TRACE(mainMenuTypeName(expected.type).toStdString());
        // Each row starts from the same dashboard stack with no recorded saves, and its
        // notification and reset counters are cleared.
        showDashboard();
        notifiedSelection.reset();
        resetRequests = 0;
        const QString route = QLatin1String(expected.route);

        menu.select(expected.type);

        EXPECT_EQ(menu.selected(), expected.type);
        switch (expected.op) {
        case Op::popAndPush:
            // A content page takes the dashboard's current page; the landing page the frame's.
            if (route == QLatin1String("LandingRoute")) {
                EXPECT_EQ(router.stack(), QList<Page>({{route, {}}}));
            } else {
                EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {route}}}));
            }
            break;
        case Op::push:
            // A stand-alone page on top of the dashboard: back returns there.
            EXPECT_EQ(router.stack(), QList<Page>({kDashboard[0], {route, {}}}));
            // back() pops the pushed page and reports success.
            EXPECT_TRUE(router.back());
            EXPECT_EQ(router.stack(), kDashboard);
            break;
        case Op::none:
        case Op::preset:
        case Op::reset:
            EXPECT_EQ(router.stack(), kDashboard);
            break;
        }
        // Only presets touch the settings; the reset waits for the user's answer.
        EXPECT_EQ(!saves().empty(), expected.op == Op::preset);
        EXPECT_EQ(resetRequests, expected.op == Op::reset ? 1 : 0);
        // Listeners hear of the selection once its action is done.
        EXPECT_EQ(notifiedSelection, expected.type);
        // For push rows the stack was already popped by back() above, so it no longer equals the
        // stack seen at notification.
        if (expected.op != Op::push) {
            EXPECT_EQ(stackWhenNotified, router.stack());
        }
    }
}

TEST_F(ShellMenuController, ChartsReplacesThePageLoginGoesOnTop)
{
    menu.select(T::charts);
    EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {"ChartsRoute"}}}));
    // Charts replaced the crypto page instead of stacking on it, so there is nothing to pop.
    EXPECT_FALSE(router.canPop()); // the crypto dashboard is gone
    menu.select(T::login);
    EXPECT_EQ(router.stack(),
              QList<Page>({{"DashboardRoute", {"ChartsRoute"}}, {"LoginRoute", {}}}));
    EXPECT_TRUE(router.back());
    EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {"ChartsRoute"}}}));
}

// Builds one expected store record from a key and a value.
RecordingService::Save save(const char *key, const SettingValue &value)
{
    return {QLatin1String(key), value};
}

TEST_F(ShellMenuController, FlatDesignSetsBothSurfacesThenLightAppBar)
{
    menu.select(T::flatLayout);
    EXPECT_EQ(saves(),
              (std::vector<RecordingService::Save> {
                  save("surfaceModeLight", toSettingValue(FlexSurfaceMode::level)),
                  save("surfaceModeDark", toSettingValue(FlexSurfaceMode::level)),
                  save("appBarStyleLight", toSettingValue(FlexAppBarStyle::surface)),
              }));
    // The flat preset writes three keys in order and leaves appBarStyleDark alone.
    EXPECT_EQ(theme().appBarStyleDark(), FlexAppBarStyle::primary); // untouched default

    // Reloading from the store shows that the three writes persisted.
    settings.restart();
    EXPECT_EQ(theme().surfaceModeLight(), FlexSurfaceMode::level);
    EXPECT_EQ(theme().surfaceModeDark(), FlexSurfaceMode::level);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::surface);
}

TEST_F(ShellMenuController, Material3ThenDarkTopNavCombine)
{
    menu.select(T::matarial3Layout);
    // darkTopNavLayout writes only appBarStyleLight, so after restart its primary overrides
    // material3's material while both surface modes stay.
    menu.select(T::darkTopNavLayout);
    EXPECT_EQ(
        saves(),
        (std::vector<RecordingService::Save> {
            save("surfaceModeLight", toSettingValue(FlexSurfaceMode::highBackgroundLowScaffold)),
            save("surfaceModeDark", toSettingValue(FlexSurfaceMode::highBackgroundLowScaffold)),
            save("appBarStyleLight", toSettingValue(FlexAppBarStyle::material)),
            save("appBarStyleLight", toSettingValue(FlexAppBarStyle::primary)),
        }));

    settings.restart();
    EXPECT_EQ(theme().surfaceModeLight(), FlexSurfaceMode::highBackgroundLowScaffold);
    EXPECT_EQ(theme().surfaceModeDark(), FlexSurfaceMode::highBackgroundLowScaffold);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::primary);
    EXPECT_EQ(theme().appBarStyleDark(), FlexAppBarStyle::primary);
}

TEST_F(ShellMenuController, NavigationColourPresets)
{
    const struct
    {
        T type;
        RecordingService::Save written;
    } cases[] = {
        {T::darkSideNavLayout,
         save("drawerBackgroundSchemeColor",
              toSettingValue(Nullable<SchemeColor>(SchemeColor::primary)))},
        {T::lightSideNavLayout,
         save("drawerBackgroundSchemeColor",
              toSettingValue(Nullable<SchemeColor>(SchemeColor::surface)))},
        {T::lightTopNavLayout, save("appBarStyleLight", toSettingValue(FlexAppBarStyle::material))},
        {T::darkTopNavLayout, save("appBarStyleLight", toSettingValue(FlexAppBarStyle::primary))},
    };
    // Each navigation preset writes exactly one key. After the loop, lightSideNav's surface is the
    // last drawer write and darkTopNav's primary the last app bar write, and these are what
    // restart finds.
    for (const auto &c : cases) {
        SCOPED_TRACE(mainMenuTypeName(c.type).toStdString());
        saves().clear();
        menu.select(c.type);
        EXPECT_EQ(saves(), std::vector<RecordingService::Save> {c.written});
    }
    settings.restart();
    EXPECT_EQ(theme().drawerBackgroundSchemeColor(), SchemeColor::surface);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::primary);
}

TEST_F(ShellMenuController, ResetOnlyWhenTheDialogIsConfirmed)
{
    // The flat preset leaves values that differ from the defaults, so the reset can be seen.
    menu.select(T::flatLayout);
    saves().clear();

    // "Cancel", a tap outside or back: nothing is reset.
    answerResetDialog = false;
    menu.select(T::restLayout);
    EXPECT_EQ(resetRequests, 1);
    EXPECT_TRUE(saves().empty());
    EXPECT_EQ(theme().surfaceModeLight(), FlexSurfaceMode::level);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::surface);

    // "Reset": every setting returns to its default, in memory and in the box.
    answerResetDialog = true;
    menu.select(T::restLayout);
    EXPECT_EQ(resetRequests, 2);
    // After a confirmed reset both surface modes are highSurfaceLowScaffold and the light app bar
    // is primary again.
    EXPECT_EQ(theme().surfaceModeLight(), FlexSurfaceMode::highSurfaceLowScaffold);
    EXPECT_EQ(theme().surfaceModeDark(), FlexSurfaceMode::highSurfaceLowScaffold);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::primary);

    settings.restart();
    EXPECT_EQ(theme().surfaceModeLight(), FlexSurfaceMode::highSurfaceLowScaffold);
    EXPECT_EQ(theme().appBarStyleLight(), FlexAppBarStyle::primary);
}

// Empties the service registry when the test ends, however it ends.
struct RegistryGuard
{
    // Runs when the guard leaves scope, even when a failed assertion returns from the test early.
    ~RegistryGuard() { serviceLocator.reset(); }
};

TEST_F(ShellMenuController, DefaultControllerUsesTheRegisteredServices)
{
    // Declared before the registrations, so the registry is emptied after the controller below is
    // gone.
    RegistryGuard guard;
    serviceLocator.registerSingleton<AppRouter>(
        std::shared_ptr<AppRouter>(&router, [](AppRouter *) {}));
    serviceLocator.registerSingleton<ThemeController>(
        std::shared_ptr<ThemeController>(&theme(), [](ThemeController *) {}));
    {
        // Default-constructed, it takes the registered router and theme controller. The inner
        // scope destroys it before the checks.
        MainMenuController registered;
        registered.select(T::email);
        registered.select(T::lightSideNavLayout);
    }
    EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {"EmailRoute"}}}));
    EXPECT_EQ(theme().drawerBackgroundSchemeColor(), SchemeColor::surface);
}

} // namespace
