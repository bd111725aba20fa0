#include "ui/settings/controls/slider_steps.h"

#include <gtest/gtest.h>

namespace {

struct StepCase
{
    const char *name;
    SliderSteps steps;
    int lastPosition;
    double scaledDefault; // the default notch on the shown scale
    int position; // a position and the value it reports
    double value;
};

class SliderStepsTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(SliderStepsTest, DefaultNotchBelowMinAndSteppedValues)
{
    const StepCase &c = GetParam();
    EXPECT_EQ(c.steps.lastPosition(), c.lastPosition);
    EXPECT_DOUBLE_EQ(c.steps.scaledAt(0), c.scaledDefault);
    EXPECT_FALSE(c.steps.valueAt(0).has_value()) << "the lowest notch reports default";
    ASSERT_TRUE(c.steps.valueAt(c.position).has_value());
    EXPECT_DOUBLE_EQ(*c.steps.valueAt(c.position), c.value);
    EXPECT_EQ(c.steps.positionOf(c.value, true), c.position);
    EXPECT_DOUBLE_EQ(*c.steps.valueAt(c.steps.lastPosition()), c.steps.max);
    EXPECT_DOUBLE_EQ(*c.steps.valueAt(1), c.steps.min);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SliderStepsTest,
                         ::testing::Values(
                             // 101 steps from -1 to 100 on the shown scale; 85 shows 0.85.
                             StepCase {"percent", {0.0, 1.0, 100, 100}, 101, -1.0, 86, 0.85},
                             // Border widths: the default notch sits at 0.
                             StepCase {"width", {0.5, 6.0, 11, 1}, 12, 0.0, 4, 2.0},
                             StepCase {"radius", {0.0, 40.0, 40, 1}, 41, -1.0, 13, 12.0},
                             // No divisions count as one step over the whole range.
                             StepCase {"noDivisions", {0.0, 10.0, 0, 1}, 2, -10.0, 2, 10.0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SliderSteps, UnsetOrDisabledSitsAtTheDefaultNotch)
{
    const SliderSteps steps {0.0, 40.0, 40, 1};
    EXPECT_EQ(steps.positionOf(std::nullopt, true), 0);
    EXPECT_EQ(steps.positionOf(20.0, false), 0);
    // Values outside the range are held at its ends.
    EXPECT_EQ(steps.positionOf(99.0, true), steps.lastPosition());
    EXPECT_EQ(steps.positionOf(-50.0, true), 0);
}

} // namespace
