/*
 * Tests ValueAnimator against the shared AnimationDriver singleton, which runs on a manual clock
 * so that each advance(ms) call steps time exactly instead of waiting on a real timer. The fixture
 * turns the manual clock on before every test. After every test it advances far ahead before
 * restoring the real clock. The tests cover linear interpolation, retargeting mid-run, zero
 * duration, finished callbacks that restart or destroy animators during a tick, and many animators
 * on one driver. In each case the driver is expected to report isActive false once every animator
 * has stopped.
 */
#include "ui/style/animation_driver.h"
#include "ui/style/value_animator.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
class ValueAnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override { AnimationDriver::instance().setManualClock(true); }
    void TearDown() override
    {
        // Advancing 10000 ms while the clock is still manual lets any animator a test left running
        // reach its end before real time takes over.
        AnimationDriver::instance().advance(10000);
        AnimationDriver::instance().setManualClock(false);
    }
    AnimationDriver &driver() { return AnimationDriver::instance(); }
};
} // namespace

TEST_F(ValueAnimatorTest, MovesToTheTargetOverTheDurationAndStops)
{
    int frames = 0;
    ValueAnimator a(0.0, [&] { ++frames; });
    a.run(0.0, 10.0, 100, QEasingCurve::Linear);
    EXPECT_TRUE(driver().isActive());
    // Linear from 0 to 10 over 100 ms gives 50/100 × 10 = 5 after 50 ms.
    driver().advance(50);
    EXPECT_NEAR(a.value(), 5.0, 1e-9);
    // This brings the total to 110 ms, past the 100 ms duration, so the value must sit exactly on
    // the target 10 and the animator must have stopped.
    driver().advance(60);
    EXPECT_DOUBLE_EQ(a.value(), 10.0);
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(driver().isActive());
    const int after = frames;
    driver().advance(50);
    EXPECT_EQ(frames, after); // a stopped animator gets no frames
}

TEST_F(ValueAnimatorTest, RetargetingContinuesFromTheCurrentValue)
{
    ValueAnimator a(0.0);
    a.animateTo(1.0, 100, QEasingCurve::Linear);
    driver().advance(40);
    // After 40 of 100 ms towards 1.0 the value is 0.4, and the new run starts from there rather
    // than from the initial 0.
    a.animateTo(0.0, 100, QEasingCurve::Linear);
    EXPECT_NEAR(a.value(), 0.4, 1e-9);
    // The run goes from 0.4 down to 0 over 100 ms, so after 50 ms the value is 0.4 − 0.5 × 0.4 =
    // 0.2.
    driver().advance(50);
    EXPECT_NEAR(a.value(), 0.2, 1e-9);
}

TEST_F(ValueAnimatorTest, ZeroDurationJumps)
{
    ValueAnimator a(0.0);
    a.animateTo(3.0, 0);
    EXPECT_DOUBLE_EQ(a.value(), 3.0);
    EXPECT_FALSE(a.isRunning());
}

TEST_F(ValueAnimatorTest, FinishedCallbackMayRestartOrDestroyAnimators)
{
    // A looping animator restarts itself; another one is destroyed by a neighbour's callback.
    ValueAnimator loop(0.0);
    int laps = 0;
    loop.setOnFinished([&] {
        if (++laps < 3)
            loop.run(0.0, 1.0, 10, QEasingCurve::Linear);
    });
    auto victim = std::make_unique<ValueAnimator>(0.0);
    ValueAnimator killer(0.0);
    killer.setOnFinished([&] { victim.reset(); });
    killer.run(0.0, 1.0, 10, QEasingCurve::Linear);
    victim->run(0.0, 1.0, 1000, QEasingCurve::Linear);
    loop.run(0.0, 1.0, 10, QEasingCurve::Linear);
    // Killer's and loop's 10 ms runs end within these frames. Killer's callback then destroys
    // victim while victim still has most of its 1000 ms left. Loop restarts from inside its own
    // callback until the third lap, and afterwards nothing may keep the driver active.
    for (int i = 0; i < 10; ++i)
        driver().advance(AnimationDriver::kFrameMs);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(victim, nullptr);
    EXPECT_FALSE(driver().isActive());
}

TEST_F(ValueAnimatorTest, OneTimerDrivesManyAnimators)
{
    std::vector<std::unique_ptr<ValueAnimator>> animators;
    // Durations run from 100 to 149 ms. After 100 ms only the first animator has finished and the
    // last is at 100/149. After 200 ms all of them are done.
    for (int i = 0; i < 50; ++i) {
        animators.push_back(std::make_unique<ValueAnimator>(0.0));
        animators.back()->run(0.0, 1.0, 100 + i, QEasingCurve::Linear);
    }
    driver().advance(100);
    EXPECT_DOUBLE_EQ(animators.front()->value(), 1.0);
    EXPECT_LT(animators.back()->value(), 1.0);
    driver().advance(100);
    for (const auto &a : animators)
        EXPECT_DOUBLE_EQ(a->value(), 1.0);
    EXPECT_FALSE(driver().isActive());
}
