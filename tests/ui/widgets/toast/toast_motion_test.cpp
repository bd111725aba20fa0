/*
 * Checks ToastMotion, a clock-free state machine stepped only by advance(ms). It moves through the
 * phases entering, shown, leaving and gone, and exposes opacity, slide, the remaining fraction of
 * display time and a y position that can glide to a new target. Pausing, dismissing and settling
 * change how later advance steps act, so each test checks state after a fixed sequence of steps.
 */
#include "ui/widgets/toast/toast_motion.h"

#include <gtest/gtest.h>

namespace {

// Advances in steps of 16 ms, shortening the last one so the total is exactly ms. For ms = 40 the
// steps are 16, 16 and 8, and for ms = 0 nothing is advanced.
void run(ToastMotion &motion, qreal ms, qreal step = 16)
{
    for (qreal t = 0; t < ms; t += step)
        motion.advance(std::min(step, ms - t));
}

} // namespace

TEST(ToastMotion, EntersCountsDownThenLeaves)
{
    ToastMotion motion(1000);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::entering);
    EXPECT_DOUBLE_EQ(motion.opacity(), 0);
    EXPECT_DOUBLE_EQ(motion.slide(), 1);

    run(motion, ToastMotion::kEnterMs);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::shown);
    EXPECT_DOUBLE_EQ(motion.opacity(), 1);
    EXPECT_DOUBLE_EQ(motion.slide(), 0);
    // The entry time already counts against the display time, so after the entry only 1 -
    // kEnterMs/1000 of it remains.
    EXPECT_NEAR(motion.remaining(), 1 - ToastMotion::kEnterMs / 1000, 1e-9);

    // Stops 20 ms short of the display time, so the last 20 ms are what move it into leaving.
    run(motion, 1000 - ToastMotion::kEnterMs - 20);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::shown);
    run(motion, 20);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::leaving);
    EXPECT_DOUBLE_EQ(motion.remaining(), 0);

    run(motion, ToastMotion::kLeaveMs);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::gone);
    EXPECT_DOUBLE_EQ(motion.opacity(), 0);
}

TEST(ToastMotion, PauseHoldsTheCountdown)
{
    ToastMotion motion(500);
    run(motion, 300);
    motion.setPaused(true);
    const qreal held = motion.remaining();
    // Time passed while paused does not count. After resuming, 200 ms more completes the 500 ms,
    // and the toast starts leaving.
    run(motion, 2000);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::shown);
    EXPECT_DOUBLE_EQ(motion.remaining(), held);
    motion.setPaused(false);
    run(motion, 200);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::leaving);
}

TEST(ToastMotion, DismissWhileEnteringFadesOutFromWhereItIs)
{
    ToastMotion motion(4000);
    run(motion, ToastMotion::kEnterMs / 2);
    const qreal opacity = motion.opacity();
    motion.dismiss();
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::leaving);
    EXPECT_DOUBLE_EQ(motion.opacity(), opacity) << "no jump when closing mid-entry";
    run(motion, ToastMotion::kLeaveMs);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::gone);
}

TEST(ToastMotion, GlidesToANewSlotAndJumpsWhenNotAnimated)
{
    ToastMotion motion(4000);
    // The first placement jumps straight to the target even when gliding is asked for.
    motion.setTargetY(10, true); // the first placement never glides
    EXPECT_DOUBLE_EQ(motion.y(), 10);
    motion.setTargetY(90, true);
    EXPECT_DOUBLE_EQ(motion.y(), 10);
    run(motion, ToastMotion::kMoveMs / 2);
    EXPECT_GT(motion.y(), 10);
    EXPECT_LT(motion.y(), 90);
    // A second full kMoveMs from the halfway point lands exactly on 90, so the glide does not
    // overshoot.
    run(motion, ToastMotion::kMoveMs);
    EXPECT_DOUBLE_EQ(motion.y(), 90);
    motion.setTargetY(30, false);
    EXPECT_DOUBLE_EQ(motion.y(), 30);
}

TEST(ToastMotion, SettleEndsAnimationsButKeepsTheCountdown)
{
    ToastMotion motion(4000);
    motion.setTargetY(0, false);
    motion.setTargetY(50, true);
    run(motion, 100);
    // Settling jumps y to its target and ends the entry, leaving the phase shown, but keeps the
    // 100 ms of elapsed time toward the countdown.
    motion.settle();
    EXPECT_FALSE(motion.isAnimating());
    EXPECT_DOUBLE_EQ(motion.y(), 50);
    EXPECT_EQ(motion.phase(), ToastMotion::Phase::shown);
    EXPECT_NEAR(motion.elapsedMs(), 100, 1e-9);
}
