#include "screen_factory.h"

#include "buttons/buttons_screen.h"
#include "carousels/carousels_widget_screen.h"
#include "dashboard_screen.h"
#include "dialogs/dialog_widget_screen.h"
#include "material_widget/material_widget_screen.h"
#include "modals/model_widget_screen.h"
#include "others/other_widget_screen.h"
#include "placeholder_screen.h"
#include "setting_screen.h"
#include "splash/splash_screen.h"
#include "tabs/tab_widget_screen.h"
#include "toasts/toasr_widget_screen.h"

#include <QHash>
#include <functional>

namespace {
using Maker = std::function<QWidget *()>;

template<class T> Maker make()
{
    return [] {
        return new T();
    };
}

const QHash<QString, Maker> &screenTable()
{
    // Pages without an entry show their page name until their screen is built.
    static const QHash<QString, Maker> table {
        {QStringLiteral("SplashRoute"), make<SplashScreen>()},
        {QStringLiteral("DashboardRoute"), make<DashboardScreen>()},
        {QStringLiteral("ButtonsRoute"), make<ButtonsScreen>()},
        {QStringLiteral("ToasrWidgetRoute"), make<ToasrWidgetScreen>()},
        {QStringLiteral("ModelWidgetRoute"), make<ModelWidgetScreen>()},
        {QStringLiteral("TabWidgetRoute"), make<TabWidgetScreen>()},
        {QStringLiteral("OtherWidgetRoute"), make<OtherWidgetScreen>()},
        {QStringLiteral("DialogWidgetRoute"), make<DialogWidgetScreen>()},
        {QStringLiteral("CarouselsWidgetRoute"), make<CarouselsWidgetScreen>()},
        {QStringLiteral("MaterialWidgetRoute"), make<MaterialWidgetScreen>()},
        {QStringLiteral("SettingRoute"), make<SettingScreen>()},
    };
    return table;
}
} // namespace

QWidget *createScreen(const QString &pageName)
{
    const auto &table = screenTable();
    const auto it = table.find(pageName);
    if (it != table.end())
        return it.value()();
    return new PlaceholderScreen(pageName);
}
