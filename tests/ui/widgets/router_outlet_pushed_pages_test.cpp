// Pages a page pushes over the routed ones: shown on top, popped back to the routed page, kept
// while the routed pages stay the same and dropped when they change; the innermost outlet of a
// widget is the one that pushes.

#include "ui/widgets/router_outlet.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class RouterOutletPushedPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A transition time of 0 lets setPages and pushPage take effect at once, with no fade to
        // wait for. TearDown sets 220 back so later tests in the same process start from that
        // value.
        RouterOutlet::setTransitionMs(0);
        // The factory names each routed page after its route, so a test can tell which routed page
        // is current by its objectName.
        outlet = std::make_unique<RouterOutlet>([](const QString &name) {
            auto *page = new QWidget;
            page->setObjectName(name);
            return page;
        });
        outlet->resize(120, 80);
        // The outlet is shown so that the isVisible checks on its pages can come out true at all.
        outlet->show();
        // Every test starts with "second" as the current routed page and nothing pushed.
        outlet->setPages({"first", "second"}, AppRouter::Transition::None);
    }
    void TearDown() override
    {
        outlet.reset();
        RouterOutlet::setTransitionMs(220);
    }

    std::unique_ptr<RouterOutlet> outlet;
};

TEST_F(RouterOutletPushedPages, APushedPageShowsOnTopUntilPopped)
{
    QWidget *routed = outlet->currentPage();
    QPointer<QWidget> pushed = new QWidget;
    outlet->pushPage(pushed);
    EXPECT_EQ(outlet->currentPage(), pushed);
    EXPECT_TRUE(pushed->isVisible());
    EXPECT_FALSE(routed->isVisible());

    // popPage returns true when it removes a pushed page. The removed page is deleted later, so
    // posted DeferredDelete events are flushed before the QPointer is checked.
    EXPECT_TRUE(outlet->popPage());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pushed.isNull());
    EXPECT_EQ(outlet->currentPage(), routed);
    EXPECT_TRUE(routed->isVisible());
    // With nothing left to pop, popPage returns false and the routed page stays current.
    EXPECT_FALSE(outlet->popPage());
    EXPECT_EQ(outlet->currentPage(), routed);
}

TEST_F(RouterOutletPushedPages, RoutedPagesThatChangeDropThePushedOnes)
{
    struct Case
    {
        QStringList pages;
        bool kept;
    };
    // Only the identical list keeps the pushed page. A shorter list, a longer list, or a list of
    // the same length with a different last name all drop it.
    const Case cases[] = {
        {{"first", "second"}, true},
        {{"first"}, false},
        {{"first", "second", "third"}, false},
        {{"first", "other"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pages.join('/').toStdString());
        // Each case starts from "first"/"second" with no fade, so each case sees the same starting
        // stack.
        outlet->setPages({"first", "second"}, AppRouter::Transition::None);
        QPointer<QWidget> pushed = new QWidget;
        outlet->pushPage(pushed);
        outlet->setPages(c.pages, AppRouter::Transition::Forward);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!pushed.isNull(), c.kept);
        EXPECT_EQ(outlet->pushedPageCount() == 1, c.kept);
        if (c.kept)
            EXPECT_EQ(outlet->currentPage(), pushed);
        else
            EXPECT_EQ(outlet->currentPage()->objectName(), c.pages.last());
        // Pops whatever is left, so the next case pushes onto an empty pushed stack.
        while (outlet->popPage()) { }
    }
}

TEST_F(RouterOutletPushedPages, TheNearestOutletIsTheInnermost)
{
    // The inner outlet is a child of the fixture's outlet, and deep and child sit inside the inner
    // outlet.
    auto *inner = new RouterOutlet([](const QString &) { return new QWidget; }, outlet.get());
    auto *deep = new QWidget(inner);
    auto *child = new QWidget(deep);
    EXPECT_EQ(RouterOutlet::nearest(child), inner);
    // nearest skips the widget itself and looks only at its ancestors. So for the inner outlet it
    // finds the outer one, and for the top outlet it finds nothing.
    EXPECT_EQ(RouterOutlet::nearest(inner), outlet.get());
    EXPECT_EQ(RouterOutlet::nearest(outlet.get()), nullptr);
    EXPECT_EQ(RouterOutlet::nearest(nullptr), nullptr);
}

} // namespace
