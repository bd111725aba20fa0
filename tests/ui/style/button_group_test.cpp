// Segmented buttons, toggle buttons, floating action buttons, the range slider and tooltip
// timing: selection, keyboard operation, accessibility and theme-driven timing.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/style/tooltip_timing.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/connected_buttons.h"
#include "ui/widgets/material/floating_action_button.h"
#include "ui/widgets/material/range_slider.h"
#include "ui/widgets/samples/connected_button_showcases.h"
#include "ui/widgets/samples/fab_showcase.h"
#include "ui/widgets/samples/range_slider_showcase.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace {
class ButtonGroups : public MaterialStyleTest
{
protected:
    // Shows the widget offscreen at width 480, makes it the active window and drains events, so
    // focus changes and key clicks reach its buttons.
    void activate(QWidget *w)
    {
        showOffscreen(w, 480);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST_F(ButtonGroups, SegmentedButtonKeepsOneSelectionAndWorksByKeyboard)
{
    SegmentedButtonShowcase sample;
    activate(&sample);
    ConnectedButtons *segments = sample.segments();
    ASSERT_EQ(segments->buttons().size(), 4);
    EXPECT_EQ(segments->buttons().at(2)->text(), QStringLiteral("Month"));
    // The showcase starts with index 1 selected; a click on another segment replaces the single
    // entry rather than adding to it.
    EXPECT_EQ(segments->selection(), QList<int> {1});
    QTest::mouseClick(segments->buttons().at(3), Qt::LeftButton);
    EXPECT_EQ(segments->selection(), QList<int> {3});
    // Pressing the selected segment keeps it selected.
    QTest::mouseClick(segments->buttons().at(3), Qt::LeftButton);
    EXPECT_EQ(segments->selection(), QList<int> {3});

    segments->buttons().at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(segments->buttons().at(0), Qt::Key_Right);
    EXPECT_TRUE(segments->buttons().at(1)->hasFocus());
    // Arrow keys only move focus; Space selects the focused segment, here index 1.
    QTest::keyClick(segments->buttons().at(1), Qt::Key_Space);
    EXPECT_EQ(segments->selection(), QList<int> {1});
    QTest::keyClick(segments->buttons().at(1), Qt::Key_Left);
    // Left from the first of the four segments wraps focus to the fourth.
    QTest::keyClick(segments->buttons().at(0), Qt::Key_Left); // wraps to the last
    EXPECT_TRUE(segments->buttons().at(3)->hasFocus());

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(segments->buttons().at(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Week"));
    // The accessible state reports the segment selected by keyboard as checked.
    EXPECT_TRUE(a->state().checked);
}

TEST_F(ButtonGroups, ToggleButtonsToggleIndependentlyAndTheDisabledSetIgnoresPresses)
{
    ToggleButtonsShowcase sample;
    activate(&sample);
    ConnectedButtons *set = sample.enabledSet();
    // Toggle sets allow several selected buttons, and a click adds or removes one index in order:
    // {0, 2} plus 1 gives {0, 1, 2}, and then minus 0 gives {1, 2}.
    EXPECT_EQ(set->selection(), (QList<int> {0, 2}));
    QTest::mouseClick(set->buttons().at(1), Qt::LeftButton);
    EXPECT_EQ(set->selection(), (QList<int> {0, 1, 2}));
    QTest::mouseClick(set->buttons().at(0), Qt::LeftButton);
    EXPECT_EQ(set->selection(), (QList<int> {1, 2}));

    QList<ConnectedButtons *> sets = sample.findChildren<ConnectedButtons *>();
    ASSERT_EQ(sets.size(), 2);
    // The second ConnectedButtons child is the disabled set; its selection must stay {0} after a
    // click.
    ConnectedButtons *disabled = sets.at(1);
    EXPECT_FALSE(disabled->isEnabled());
    QTest::mouseClick(disabled->buttons().at(1), Qt::LeftButton);
    EXPECT_EQ(disabled->selection(), QList<int> {0});
}

TEST_F(ButtonGroups, ExtendedFabSwitchesAndItsTooltipFollows)
{
    FabShowcase sample;
    activate(&sample);
    FloatingActionButton *fab = sample.extendedButton();
    EXPECT_EQ(fab->fabSize(), FloatingActionButton::Size::extended);
    EXPECT_EQ(fab->toolTip(), QStringLiteral("FloatingActionButton.extended(isExtended: true)"));
    const int wide = fab->sizeHint().width();
    QTest::mouseClick(fab, Qt::LeftButton);
    EXPECT_FALSE(sample.isExtended());
    EXPECT_EQ(fab->toolTip(), QStringLiteral("FloatingActionButton.extended(isExtended: false)"));
    // Collapsing narrows the size hint; Space then restores the extended state.
    EXPECT_LT(fab->sizeHint().width(), wide);
    QTest::keyClick(fab, Qt::Key_Space);
    EXPECT_TRUE(sample.isExtended());

    // Sizes: small < regular < large.
    QList<FloatingActionButton *> fabs = sample.findChildren<FloatingActionButton *>();
    ASSERT_EQ(fabs.size(), 4);
    EXPECT_LT(fabs.at(0)->sizeHint().height(), fabs.at(1)->sizeHint().height());
    // Index 2 is skipped; heights must rise from the first to the second to the fourth button.
    EXPECT_LT(fabs.at(1)->sizeHint().height(), fabs.at(3)->sizeHint().height());
    EXPECT_EQ(fabs.at(0)->toolTip(), QStringLiteral("FloatingActionButton.small"));
}

TEST_F(ButtonGroups, FabTooltipsWaitTheirOwn500Ms)
{
    FabShowcase sample;
    activate(&sample);
    QWidget *fab = sample.findChildren<FloatingActionButton *>().at(1);
    QToolTip::hideText();
    // The theme's wait (0) has passed when Qt asks; the button's own 500 ms have not.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), fab->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(fab, &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ButtonGroups, TooltipTimingFollowsTheTheme)
{
    // Theme settings take effect only after install(), so it is called again after each change.
    settings.set("tooltipWaitDuration", "700");
    settings.set("tooltipShowDuration", "3000");
    install();
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 700);
    const int longer = ToolTipTiming::displayTime(QStringLiteral("tip"));
    settings.set("tooltipShowDuration", "1000");
    install();
    // Only the show duration changed, by 2000 ms, so the display time for the same text falls by
    // exactly that much; a longer text must be shown longer.
    EXPECT_EQ(ToolTipTiming::displayTime(QStringLiteral("tip")), longer - 2000);
    EXPECT_GT(ToolTipTiming::displayTime(QStringLiteral("a much longer tooltip text")),
              ToolTipTiming::displayTime(QStringLiteral("tip")));
}

TEST_F(ButtonGroups, RangeSliderMovesTheFocusedThumbAndThumbsNeverCross)
{
    RangeSliderShowcase sample;
    activate(&sample);
    RangeSlider *range = sample.steppedSlider();
    ASSERT_NE(range, nullptr);
    range->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(range->focusedThumb(), 0);
    QTest::keyClick(range, Qt::Key_Right);
    // One Right step moves the focused low thumb to 30.
    EXPECT_EQ(range->low(), 30);
    QTest::keyClick(range, Qt::Key_Tab); // to the high thumb, still inside the slider
    EXPECT_TRUE(range->hasFocus());
    EXPECT_EQ(range->focusedThumb(), 1);
    // Home would send the high thumb to the minimum, but it stops at the low thumb, so both read
    // 30.
    QTest::keyClick(range, Qt::Key_Home); // the high thumb stops at the low one
    EXPECT_EQ(range->high(), 30);
    EXPECT_EQ(range->low(), 30);

    // A press picks the nearer thumb; the stepped slider shows the dragged value.
    range->setValues(20, 60);
    const int y = range->height() / 2;
    // The press lands 30 pixels from the right end, nearer the high thumb at 60, so the high thumb
    // jumps above 80 and the low thumb stays at 20.
    QTest::mousePress(range, Qt::LeftButton, {}, QPoint(range->width() - 30, y));
    EXPECT_EQ(range->low(), 20);
    EXPECT_GT(range->high(), 80);
    // The value bubble is found in the window; it is visible only while the press lasts and shows
    // the high value.
    ValueIndicator *bubble = range->window()->findChild<ValueIndicator *>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), QString::number(range->high()));
    QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(range->width() - 30, y));
    EXPECT_FALSE(bubble->isVisible());
}
