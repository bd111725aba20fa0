// What assistive technology learns about the kit's own controls: the switch as a check box with
// its checked state and a toggle action, the range slider as a slider valued at its focused thumb.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/material/range_slider.h"

#include <QAccessible>

namespace {

class KitAccessibilityTest : public MaterialStyleTest
{
};

TEST_F(KitAccessibilityTest, SwitchIsACheckableToggle)
{
    MaterialSwitch toggle;
    toggle.setAccessibleName(QStringLiteral("Wi-Fi"));
    showOffscreen(&toggle, 80);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&toggle);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Wi-Fi"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    QAccessibleActionInterface *action = a->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(a->state().checked);
    toggle.setEnabled(false);
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle.isChecked());
}

TEST_F(KitAccessibilityTest, RangeSliderReportsTheFocusedThumb)
{
    RangeSlider slider;
    slider.setRange(0, 100);
    slider.setValues(20, 80);
    showOffscreen(&slider, 300);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    QAccessibleValueInterface *value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), slider.focusedThumb() == 0 ? 20 : 80);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_TRUE(a->text(QAccessible::Value).contains(slider.valueText(20)));
    EXPECT_TRUE(a->text(QAccessible::Value).contains(slider.valueText(80)));
    // Setting the value moves the focused thumb only, never past the other one.
    value->setCurrentValue(slider.focusedThumb() == 0 ? 95 : 5);
    EXPECT_LE(slider.low(), slider.high());
    EXPECT_TRUE(slider.low() == 20 || slider.high() == 80);
}

} // namespace
