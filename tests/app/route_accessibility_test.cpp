// Every page of the route table, opened in the application window the way a user opens it, as
// assistive technology and the keyboard meet it: each focusable or actionable element has a real
// role, a name and the actions its role implies, and Tab walks through every actionable element
// and comes back round to where it started.

#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/service_locator.h"
#include "ui/widgets/router_outlet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vessa/vessa.h>

namespace {

struct RouteCase
{
    QString name;
    bool child = false;
};

void PrintTo(const RouteCase &route, std::ostream *out)
{
    *out << route.name.toStdString();
}

// The route table as declared, children of the dashboard included.
std::vector<RouteCase> allRoutes()
{
    std::vector<RouteCase> routes;
    const std::function<void(const QList<RouteConfig> &, bool)> walk
        = [&](const QList<RouteConfig> &list, bool child) {
              for (const RouteConfig &route : list) {
                  routes.push_back({route.name, child});
                  walk(route.children, true);
              }
          };
    walk(appRouteTable(), false);
    return routes;
}

// Pages whose own elements do not yet meet the checks below. Each entry is a gap still to close,
// not an exception: remove the route once its page passes.
const QSet<QString> &pagesStillToDo()
{
    static const QSet<QString> pages {};
    return pages;
}

bool hasAny(const QStringList &actions, std::initializer_list<QString> wanted)
{
    for (const QString &action : wanted)
        if (actions.contains(action))
            return true;
    return false;
}

// What a role promises a user who finds it: a button is pressed, a check box toggled, a slider
// moved. Roles that promise nothing return true.
bool hasImpliedActions(QAccessibleInterface *iface)
{
    using A = QAccessibleActionInterface;
    const QStringList actions
        = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::TreeItem:
        return hasAny(actions, {A::pressAction(), A::toggleAction(), A::showMenuAction()});
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        return hasAny(actions, {A::toggleAction(), A::pressAction()});
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
        return hasAny(actions, {A::showMenuAction(), A::pressAction()});
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
        return iface->valueInterface() != nullptr
            || hasAny(actions, {A::increaseAction(), A::decreaseAction()});
    default:
        return true;
    }
}

QStringList userActions(QAccessibleInterface *iface)
{
    QStringList actions
        = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    actions.removeAll(QAccessibleActionInterface::setFocusAction());
    return actions;
}

// The widget that takes the keyboard for an element: the element's own widget, or for a painted
// part the widget that paints it.
QWidget *keyboardHost(QAccessibleInterface *iface)
{
    for (QAccessibleInterface *i = iface; i; i = i->parent()) {
        if (auto *w = qobject_cast<QWidget *>(i->object()))
            return w->focusProxy() ? w->focusProxy() : w;
    }
    return nullptr;
}

// The buttons the arrow keys move between once Tab has reached one of them: the other members of
// an exclusive group (Tab stops at the group's checked button only).
QList<QWidget *> arrowGroup(QWidget *widget)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return {};
    QList<QWidget *> members;
    if (QButtonGroup *group = button->group(); group && group->exclusive()) {
        for (QAbstractButton *b : group->buttons())
            members << b;
    } else if (button->autoExclusive() && button->parentWidget()) {
        for (QAbstractButton *b :
             button->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive())
                members << b;
    }
    return members;
}

// A menu bar is no Tab stop: a desktop menu bar is entered with Alt, and the arrow keys then
// move between its entries. Its entries count as reached when pressing and releasing Alt where
// the keyboard is gives the bar the keyboard with an entry active.
bool enteredWithAlt(QMenuBar *bar)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !bar->isVisible() || !bar->isEnabled())
        return false;
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
    const bool entered = bar->hasFocus() && bar->activeAction();
    if (bar->hasFocus())
        QTest::keyClick(bar, Qt::Key_Escape);
    return entered;
}

// Whether the keyboard, once on `host`, can make the painted part `item` (an element without a
// widget of its own) the current one, as its focused state says: the arrow keys are tried one
// after another, each after an optional first arrow that opens the host (a tree's group expands
// with the arrow toward the reading direction's end), and each up to a screen's worth of steps.
bool keyboardMakesCurrent(QWidget *host, QAccessibleInterface *item)
{
    const auto current = [&] {
        return item->isValid() && item->state().focused;
    };
    const Qt::Key arrows[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left};
    for (Qt::Key open : {Qt::Key_unknown, Qt::Key_Right, Qt::Key_Left}) {
        for (Qt::Key step : arrows) {
            host->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            if (!host->hasFocus())
                return false;
            if (current())
                return true;
            if (open != Qt::Key_unknown)
                QTest::keyClick(host, open);
            for (int i = 0; i < 64 && host->hasFocus(); ++i) {
                if (current())
                    return true;
                QTest::keyClick(host, step);
            }
            if (current())
                return true;
        }
    }
    return false;
}

// Expands every collapsed item of a tree (the menu's groups) through its press action, so that
// what a group holds enters the walk as well.
void expandTreeItems(QAccessibleInterface *iface, int depth = 0)
{
    if (!iface || depth > 80 || iface->state().invisible)
        return;
    const QAccessible::State s = iface->state();
    if (iface->role() == QAccessible::TreeItem && s.expandable && s.collapsed && !s.disabled
        && iface->actionInterface()
        && iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction())) {
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < iface->childCount(); ++i)
        expandTreeItems(iface->child(i), depth + 1);
}

bool reachedByKeyboard(QWidget *host, const QSet<QWidget *> &met)
{
    if (met.contains(host))
        return true;
    if (auto *bar = qobject_cast<QMenuBar *>(host))
        return enteredWithAlt(bar);
    const QList<QWidget *> group = arrowGroup(host);
    return std::any_of(group.begin(), group.end(), [&](QWidget *w) { return met.contains(w); });
}

QString describe(QAccessibleInterface *iface)
{
    QStringList path;
    for (QAccessibleInterface *i = iface; i && path.size() < 4; i = i->parent()) {
        const QObject *o = i->object();
        path.prepend(
            QStringLiteral("%1(%2 \"%3\")")
                .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("-"),
                     o ? o->objectName() : QString(), i->text(QAccessible::Name)));
    }
    return QStringLiteral("role %1 at ").arg(int(iface->role())) + path.join(QStringLiteral(" > "));
}

class RouteAccessibility : public ::testing::TestWithParam<RouteCase>
{
protected:
    static void SetUpTestSuite() { Startup::prepareToolkit(); }

    void SetUp() override
    {
        RouterOutlet::setTransitionMs(0);
        overrideAppDataDir(dataDir.path());
        Startup::initDependencies(&engine);
        root = std::make_unique<DashboardApp>();
        root->resize(1440, 900);
        root->show();
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    }
    void TearDown() override
    {
        root.reset();
        serviceLocator.reset();
    }

    void open(const RouteCase &route)
    {
        AppRouter &router = serviceLocator.get<AppRouter>();
        if (route.child) {
            router.navigateToPath(QStringLiteral("/dashboard"));
            router.popAndPush(PageRouteInfo {route.name});
        } else {
            router.push(PageRouteInfo {route.name});
        }
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }

    // The visible elements of the window that a user can reach or act on.
    void collect(QAccessibleInterface *iface, std::vector<QAccessibleInterface *> &out, int depth)
    {
        if (!iface || depth > 80 || iface->state().invisible)
            return;
        const QAccessible::State s = iface->state();
        if ((s.focusable || !userActions(iface).isEmpty()) && iface->object() != root.get())
            out.push_back(iface);
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i), out, depth + 1);
    }

    // Tabs from the first focusable widget until focus comes back to it; returns the widgets
    // met, and whether the walk came round.
    std::pair<QSet<QWidget *>, bool> tabRound()
    {
        QWidget *first = root.get();
        do {
            first = first->nextInFocusChain();
        } while (first != root.get()
                 && !(first->isVisible() && first->isEnabled()
                      && (first->focusPolicy() & Qt::TabFocus)));
        QSet<QWidget *> met;
        if (first == root.get())
            return {met, true};
        first->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        first = QApplication::focusWidget();
        if (!first)
            return {met, false};
        met.insert(first);
        for (int step = 0; step < 2000; ++step) {
            QWidget *now = QApplication::focusWidget();
            if (!now)
                return {met, false};
            QTest::keyClick(now, Qt::Key_Tab);
            QCoreApplication::processEvents();
            now = QApplication::focusWidget();
            if (now == first)
                return {met, true};
            if (now)
                met.insert(now);
        }
        return {met, false};
    }

    // Tabs once round and returns each step that goes back against the reading direction
    // between two controls side by side on one row (same top, neither moved by a scroll on the
    // way), as "from -> to".
    QStringList stepsAgainstReading()
    {
        QStringList against;
        QWidget *first = QApplication::focusWidget();
        if (!first)
            return against;
        const bool rtl = root->isRightToLeft();
        QWidget *previous = nullptr;
        QPoint previousAt;
        for (int step = 0; step < 2000; ++step) {
            QWidget *now = QApplication::focusWidget();
            if (!now)
                break;
            const QPoint at = now->mapToGlobal(QPoint(0, 0));
            if (previous && std::abs(at.y() - previousAt.y()) <= 4) {
                const int back = rtl ? at.x() - previousAt.x() : previousAt.x() - at.x();
                if (back > 20)
                    against << describe(QAccessible::queryAccessibleInterface(previous))
                            + QStringLiteral(" -> ")
                            + describe(QAccessible::queryAccessibleInterface(now));
            }
            QTest::keyClick(now, Qt::Key_Tab);
            QCoreApplication::processEvents();
            // A step that scrolled moved the control left: its place no longer compares.
            const bool scrolled = now->mapToGlobal(QPoint(0, 0)) != at;
            previous = scrolled ? nullptr : now;
            previousAt = at;
            if (QApplication::focusWidget() == first)
                break;
        }
        return against;
    }

    QTemporaryDir dataDir;
    vessa::VessaImpl engine;
    std::unique_ptr<DashboardApp> root;
};

TEST_P(RouteAccessibility, EveryElementHasARoleANameAndItsActionsAndTabReachesIt)
{
    const RouteCase route = GetParam();
    // QUILLARY_A11Y_ALL=1 walks the pages still to do as well (to see what is left).
    if (pagesStillToDo().contains(route.name) && !qEnvironmentVariableIsSet("QUILLARY_A11Y_ALL"))
        GTEST_SKIP() << route.name.toStdString() << " is on the list of pages still to do";
    open(route);

    expandTreeItems(QAccessible::queryAccessibleInterface(root.get()));
    QTest::qWait(250); // an expanding group grows over 200 ms
    std::vector<QAccessibleInterface *> elements;
    collect(QAccessible::queryAccessibleInterface(root.get()), elements, 0);
    // The frame around a child page always offers its menu: an empty walk would be a broken one.
    if (route.child)
        ASSERT_FALSE(elements.empty()) << "the walk found nothing to reach";

    const auto [met, cameRound] = tabRound();
    EXPECT_TRUE(cameRound) << "Tab does not come back round to where it started";
    // Side by side on a row, Tab goes in the reading direction (a pair built second first
    // sends it to the far side and back).
    if (cameRound) {
        const QStringList against = stepsAgainstReading();
        EXPECT_TRUE(against.isEmpty()) << "Tab goes against the reading direction: "
                                       << against.join(QStringLiteral("; ")).toStdString();
    }

    const QSet<QAccessible::Role> fillerRoles {QAccessible::Client, QAccessible::NoRole,
                                               QAccessible::Whitespace};
    struct Painted
    {
        QAccessibleInterface *item;
        QWidget *host;
        std::string where;
    };
    std::vector<Painted> painted;
    for (QAccessibleInterface *iface : elements) {
        const std::string where = describe(iface).toStdString();
        // Client, no role and white space are what a reader calls a filler: nothing to use.
        EXPECT_FALSE(fillerRoles.contains(iface->role())) << "filler: " << where;
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << where;
        if (iface->state().disabled)
            continue;
        EXPECT_TRUE(hasImpliedActions(iface)) << "missing actions: " << where;
        if (!userActions(iface).isEmpty()) {
            QWidget *host = keyboardHost(iface);
            const bool reached = reachedByKeyboard(host, met);
            EXPECT_TRUE(reached) << "Tab never reaches: " << where;
            // A part the host paints that says it takes the focus is reached only where the
            // keyboard can make it current; tried once every other check is done, as the keys
            // move what the page shows. (A cell of a table view is left to the view's own
            // keyboard model.)
            if (reached && !iface->object() && iface->state().focusable
                && !iface->tableCellInterface())
                painted.push_back({iface, host, where});
        }
    }
    for (const Painted &p : painted)
        EXPECT_TRUE(keyboardMakesCurrent(p.host, p.item))
            << "the keyboard never makes current: " << p.where;
}

INSTANTIATE_TEST_SUITE_P(AllRoutes, RouteAccessibility, ::testing::ValuesIn(allRoutes()),
                         [](const ::testing::TestParamInfo<RouteCase> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
