// The router outlet's page transition: a snapshot fade on the shared animation driver, so it
// moves only with the driver's clock (here the manual one) and ends within its duration.

#include "ui/style/animation_driver.h"
#include "ui/style/snapshot_fade.h"
#include "ui/widgets/router_outlet.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The manual clock means a fade moves only when a test calls advance(). The transition time of 220
// ms is the Forward duration the cases below expect.
class RouterOutletTransitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AnimationDriver::instance().setManualClock(true);
        RouterOutlet::setTransitionMs(220);
        outlet = std::make_unique<RouterOutlet>([](const QString &name) {
            auto *page = new QWidget;
            page->setObjectName(name);
            return page;
        });
        outlet->resize(120, 80);
        outlet->show();
        outlet->setPages({QStringLiteral("first")}, AppRouter::Transition::Forward);
    }
    void TearDown() override
    {
        // Advancing 10000 ms finishes any fade still running. This happens before the real clock
        // is restored and before the outlet is destroyed.
        AnimationDriver::instance().advance(10000);
        AnimationDriver::instance().setManualClock(false);
        RouterOutlet::setTransitionMs(220);
        outlet.reset();
    }

    // Only running fades are collected, so a finished fade still parented to the outlet does not
    // count.
    QList<SnapshotFade *> fades() const
    {
        QList<SnapshotFade *> running;
        for (SnapshotFade *fade : outlet->findChildren<SnapshotFade *>()) {
            if (fade->isRunning())
                running.append(fade);
        }
        return running;
    }

    std::unique_ptr<RouterOutlet> outlet;
};

TEST_F(RouterOutletTransitionTest, FadeMovesOnlyWithTheDriverClockAndEndsWithinItsDuration)
{
    struct Case
    {
        AppRouter::Transition transition;
        QStringList pages;
        int durationMs;
    };
    // Forward lasts the full 220 ms. Backward lasts 165 ms, three quarters of 220. The first case
    // pushes "second" over "first", and the second case goes back to "first".
    const Case cases[] = {
        {AppRouter::Transition::Forward, {"first", "second"}, 220},
        {AppRouter::Transition::Backward, {"first"}, 165},
    };
    for (const Case &c : cases) {
        outlet->setPages(c.pages, c.transition);
        EXPECT_EQ(outlet->currentPage()->objectName(), c.pages.last());
        ASSERT_TRUE(outlet->isAnimating());
        ASSERT_EQ(fades().size(), 1);
        SnapshotFade *fade = fades().first();
        // At opacity 1.0 the snapshot of the old page fully covers the new page, and the fade
        // covers the whole outlet.
        EXPECT_DOUBLE_EQ(fade->snapshotOpacity(), 1.0);
        EXPECT_EQ(fade->geometry(), outlet->rect());

        QCoreApplication::processEvents(); // no timer of its own: nothing moves
        EXPECT_DOUBLE_EQ(fade->snapshotOpacity(), 1.0);

        // Integer halves: 220/2 = 110 and 165/2 = 82. The second step adds 110 or 83, so the two
        // steps sum to exactly the duration.
        AnimationDriver::instance().advance(c.durationMs / 2);
        EXPECT_GT(fade->snapshotOpacity(), 0.0);
        EXPECT_LT(fade->snapshotOpacity(), 1.0);
        EXPECT_TRUE(outlet->isAnimating());

        AnimationDriver::instance().advance(c.durationMs - c.durationMs / 2);
        EXPECT_FALSE(outlet->isAnimating()) << c.durationMs;
        EXPECT_TRUE(fades().isEmpty());
        // Once no fade runs, the driver goes idle.
        EXPECT_FALSE(AnimationDriver::instance().isActive());
    }
}

TEST_F(RouterOutletTransitionTest, NewPageDuringAFadeReplacesItAndNoFadeWhenTurnedOff)
{
    outlet->setPages({"first", "second"}, AppRouter::Transition::Forward);
    // At 100 ms the first fade is still running when "third" replaces it.
    AnimationDriver::instance().advance(100);
    outlet->setPages({"first", "second", "third"}, AppRouter::Transition::Forward);
    ASSERT_EQ(fades().size(), 1);
    // The replacement fade starts again from full opacity; it does not go on from the old fade's
    // progress.
    EXPECT_DOUBLE_EQ(fades().first()->snapshotOpacity(), 1.0);

    AnimationDriver::instance().advance(220);
    EXPECT_FALSE(outlet->isAnimating());
    // Transition::None never fades, even with a duration of 220 ms set.
    outlet->setPages({"first"}, AppRouter::Transition::None);
    EXPECT_FALSE(outlet->isAnimating());
    // A duration of 0 turns fades off even for Forward, and the page still changes at once.
    RouterOutlet::setTransitionMs(0);
    outlet->setPages({"first", "second"}, AppRouter::Transition::Forward);
    EXPECT_FALSE(outlet->isAnimating());
    EXPECT_EQ(outlet->currentPage()->objectName(), QStringLiteral("second"));
}

} // namespace
