// Chips select and delete by pointer and keyboard; list tiles select, operate their controls and
// report it to assistive technology; expansion tiles and panels open and close, animated.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/checkbox_list_tile.h"
#include "ui/widgets/surfaces/checkbox_list_tile_showcase.h"
#include "ui/widgets/surfaces/chip_showcase.h"
#include "ui/widgets/surfaces/expansion_panel_list.h"
#include "ui/widgets/surfaces/expansion_panel_list_showcase.h"
#include "ui/widgets/surfaces/expansion_tile.h"
#include "ui/widgets/surfaces/expansion_tile_showcase.h"
#include "ui/widgets/surfaces/list_tile_showcase.h"
#include "ui/widgets/surfaces/material_chip.h"
#include "ui/widgets/surfaces/material_list_tile.h"
#include "ui/widgets/surfaces/radio_list_tile.h"
#include "ui/widgets/surfaces/radio_list_tile_showcase.h"
#include "ui/widgets/surfaces/switch_list_tile.h"
#include "ui/widgets/surfaces/switch_list_tile_showcase.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

class ChipAndTileTest : public MaterialStyleTest
{
protected:
    // Returns the first chip in the showcase with the given kind and enabled state, or nullptr if
    // there is none. Callers that dereference the result rely on the showcase holding such a chip.
    static MaterialChip *chip(ChipShowcase &sample, MaterialChip::Kind kind, bool enabled = true)
    {
        for (MaterialChip *c : sample.chips())
            if (c->kind() == kind && c->isEnabled() == enabled)
                return c;
        return nullptr;
    }

    // Reads the state flags that assistive technology sees for the widget, such as selected,
    // checked, expanded and mixed.
    static QAccessible::State accessibleState(QWidget *w)
    {
        return QAccessible::queryAccessibleInterface(w)->state();
    }
};

} // namespace

TEST_F(ChipAndTileTest, FilterAndChoiceChipsToggleByPointerAndKeyboard)
{
    ChipShowcase sample;
    showOffscreen(&sample);
    // Both kinds start checked in the showcase, so a click clears the check and Space on the
    // focused chip sets it again.
    for (const auto kind : {MaterialChip::Kind::filter, MaterialChip::Kind::choice}) {
        MaterialChip *c = chip(sample, kind);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isChecked());
        click(c, c->rect().center());
        EXPECT_FALSE(c->isChecked());
        c->setFocus(Qt::TabFocusReason);
        key(c, Qt::Key_Space);
        EXPECT_TRUE(c->isChecked());
        // Disabled chips ignore presses.
        MaterialChip *off = chip(sample, kind, false);
        // The disabled chip is expected to stay unchecked after a press.
        click(off, off->rect().center());
        EXPECT_FALSE(off->isChecked());
    }
    // Assist and suggestion chips act but keep no selection.
    MaterialChip *assist = chip(sample, MaterialChip::Kind::assist);
    // An assist chip emits clicked once per click, but isChecked stays false.
    QSignalSpy clicked(assist, &MaterialChip::clicked);
    click(assist, assist->rect().center());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(assist->isChecked());
}

TEST_F(ChipAndTileTest, FilterChipGrowsByItsCheckMarkWhenSelected)
{
    MaterialChip c(MaterialChip::Kind::filter, QStringLiteral("FilterChip"));
    const int unselected = c.sizeHint().width();
    c.setChecked(true);
    // Selection widens the hint by the theme's chip icon size, rounded, plus 8. For an icon size
    // of 18.0, the hint grows by 18 + 8 = 26.
    EXPECT_EQ(c.sizeHint().width(), unselected + qRound(Theme::current().chipTheme.iconSize) + 8);
}

TEST_F(ChipAndTileTest, InputChipIsDeletedByItsIconOrTheDeleteKey)
{
    // Runs once with a click on the delete icon and once with the Delete key. Each pass uses a
    // fresh showcase, since the chip is destroyed.
    for (const bool byKey : {false, true}) {
        ChipShowcase sample;
        showOffscreen(&sample);
        QPointer<MaterialChip> input = chip(sample, MaterialChip::Kind::input);
        ASSERT_FALSE(input.isNull());
        QSignalSpy clicked(input.data(), &MaterialChip::clicked);
        if (byKey) {
            input->setFocus(Qt::TabFocusReason);
            key(input, Qt::Key_Delete);
        } else {
            click(input, input->deleteIconRect().center().toPoint());
        }
        // The chip is removed through deferred deletion, so DeferredDelete events are flushed
        // before the QPointer is checked. The clicked count of 0 shows that deleting does not also
        // count as a click.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(input.isNull()) << byKey;
        EXPECT_EQ(clicked.count(), 0);
    }
    // A press on the label does not delete.
    ChipShowcase sample;
    showOffscreen(&sample);
    MaterialChip *input = chip(sample, MaterialChip::Kind::input);
    QSignalSpy deleted(input, &MaterialChip::deleteRequested);
    // A third of the way across, in a left-to-right layout, lands away from the delete icon. The
    // delete icon sits in the right half, as the next test shows.
    click(input, QPoint(input->width() / 3, input->height() / 2));
    EXPECT_EQ(deleted.count(), 0);
}

TEST_F(ChipAndTileTest, DeleteIconSitsAtTheReadingEnd)
{
    MaterialChip c(MaterialChip::Kind::input, QStringLiteral("InputChip"));
    // The chip is sized to its hint so that deleteIconRect is measured on a real width. The icon's
    // centre moves to the left half once the direction is right-to-left.
    c.resize(c.sizeHint());
    EXPECT_GT(c.deleteIconRect().center().x(), c.width() / 2);
    c.setLayoutDirection(Qt::RightToLeft);
    EXPECT_LT(c.deleteIconRect().center().x(), c.width() / 2);
}

TEST_F(ChipAndTileTest, PressingATileSelectsItAlone)
{
    ListTileShowcase sample;
    showOffscreen(&sample);
    const QList<MaterialListTile *> tiles = sample.tiles();
    // The showcase holds three tiles. The second starts selected, and the third is disabled, as
    // its ignored click below shows.
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_TRUE(tiles.at(1)->isSelected());
    // Selection is single: selecting the first tile clears the second, and the accessible selected
    // flags follow.
    click(tiles.at(0), tiles.at(0)->rect().center());
    EXPECT_TRUE(tiles.at(0)->isSelected());
    EXPECT_FALSE(tiles.at(1)->isSelected());
    EXPECT_TRUE(accessibleState(tiles.at(0)).selected);
    EXPECT_FALSE(accessibleState(tiles.at(1)).selected);
    // Keyboard, and the disabled tile stays out of it.
    tiles.at(1)->setFocus(Qt::TabFocusReason);
    key(tiles.at(1), Qt::Key_Space);
    EXPECT_TRUE(tiles.at(1)->isSelected());
    // A click on the disabled third tile changes nothing, so the second tile stays selected.
    click(tiles.at(2), tiles.at(2)->rect().center());
    EXPECT_FALSE(tiles.at(2)->isSelected());
    EXPECT_TRUE(tiles.at(1)->isSelected());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tiles.at(0))->role(), QAccessible::ListItem);
}

TEST_F(ChipAndTileTest, ControlTilesOperateTheirControlAndSayWhatItIs)
{
    SwitchListTileShowcase switches;
    showOffscreen(&switches);
    SwitchListTile *sw = switches.tiles().at(0);
    EXPECT_EQ(sw->subtitle(), QStringLiteral("The switch list tile is OFF"));
    // A press near the tile's left edge toggles the switch. The subtitle text and the accessible
    // checked flag follow the switch's state.
    click(sw, QPoint(20, sw->height() / 2));
    EXPECT_TRUE(sw->controlWidget()->isChecked());
    EXPECT_EQ(sw->subtitle(), QStringLiteral("The switch list tile is ON"));
    EXPECT_TRUE(accessibleState(sw).checked);
    // The control itself takes no focus: the tile does.
    EXPECT_EQ(sw->controlWidget()->focusPolicy(), Qt::NoFocus);

    CheckboxListTileShowcase boxes;
    showOffscreen(&boxes);
    // The second checkbox tile is tristate and starts partially checked, which is reported as
    // checkStateMixed.
    CheckboxListTile *tristate = boxes.tiles().at(1);
    EXPECT_EQ(tristate->subtitle(), QStringLiteral("The checkbox list tile is null in tristate"));
    EXPECT_TRUE(accessibleState(tristate).checkStateMixed);
    QStringList seen;
    // Three Space presses go through the tristate cycle. Only the presence of the checked and
    // unchecked subtitles is checked, not their order.
    for (int i = 0; i < 3; ++i) {
        key(tristate, Qt::Key_Space);
        seen << tristate->subtitle();
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("The checkbox list tile is checked")));
    EXPECT_TRUE(seen.contains(QStringLiteral("The checkbox list tile is unchecked")));

    RadioListTileShowcase radios;
    showOffscreen(&radios);
    RadioListTile *first = radios.tiles().at(0);
    RadioListTile *second = radios.tiles().at(1);
    // The radio tiles act as one exclusive group. Checking the first clears the second, and the
    // tile selection follows the checks.
    EXPECT_TRUE(second->controlWidget()->isChecked());
    click(first, first->rect().center());
    EXPECT_TRUE(first->controlWidget()->isChecked());
    EXPECT_FALSE(second->controlWidget()->isChecked());
    EXPECT_EQ(first->subtitle(), QStringLiteral("The radio option is selected"));
    EXPECT_EQ(second->subtitle(), QStringLiteral("The radio option is unselected"));
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    // The third radio tile is disabled, so a click leaves it unchecked.
    RadioListTile *disabled = radios.tiles().at(2);
    click(disabled, disabled->rect().center());
    EXPECT_FALSE(disabled->controlWidget()->isChecked());
}

TEST_F(ChipAndTileTest, LeadingAndTrailingMirrorRightToLeft)
{
    MaterialListTile tile(QStringLiteral("Title"), QStringLiteral("Subtitle"));
    tile.setLeadingIcon(QStringLiteral("info"));
    tile.setTrailingIcon(QStringLiteral("chevron_right"));
    // A width of 400 puts the middle at x = 200. In a left-to-right layout the leading icon is
    // left of it and the trailing icon right of it; a right-to-left direction swaps them.
    tile.resize(400, tile.sizeHint().height());
    EXPECT_LT(tile.leadingRect().center().x(), 200);
    EXPECT_GT(tile.trailingRect().center().x(), 200);
    tile.setLayoutDirection(Qt::RightToLeft);
    EXPECT_GT(tile.leadingRect().center().x(), 200);
    EXPECT_LT(tile.trailingRect().center().x(), 200);
    // In right-to-left, the title starts from the right side, so its right edge passes 300.
    EXPECT_GT(tile.titleRect().right(), 300);
}

TEST_F(ChipAndTileTest, ExpansionTileOpensAndClosesAnimated)
{
    ExpansionTileShowcase sample;
    showOffscreen(&sample);
    ExpansionTile *tile = sample.tiles().at(0);
    const int collapsed = tile->height();
    EXPECT_FALSE(tile->body()->isVisible());
    EXPECT_FALSE(accessibleState(tile->header()).expanded);
    EXPECT_TRUE(accessibleState(tile->header()).expandable);

    click(tile->header(), tile->header()->rect().center());
    EXPECT_TRUE(tile->isExpanded());
    // Activating the layout after each settle makes the tile's height reflect the animation's
    // progress at that point. The halfway height must lie strictly between collapsed and expanded.
    settle(ExpansionTile::kDurationMs / 2);
    sample.layout()->activate();
    const int halfway = tile->height();
    settle(ExpansionTile::kDurationMs);
    sample.layout()->activate();
    const int expanded = tile->height();
    EXPECT_GT(halfway, collapsed);
    EXPECT_GT(expanded, halfway);
    EXPECT_TRUE(tile->body()->isVisible());
    EXPECT_TRUE(accessibleState(tile->header()).expanded);

    tile->header()->setFocus(Qt::TabFocusReason);
    key(tile->header(), Qt::Key_Space);
    // Settling 50 ms past the duration lets the collapse finish before the height is compared with
    // the collapsed height taken at the start.
    settle(ExpansionTile::kDurationMs + 50);
    sample.layout()->activate();
    EXPECT_FALSE(tile->isExpanded());
    EXPECT_EQ(tile->height(), collapsed);
    EXPECT_FALSE(tile->body()->isVisible());
}

TEST_F(ChipAndTileTest, ArrowSitsWhereEachSampleTilePutsIt)
{
    ExpansionTileShowcase sample;
    showOffscreen(&sample);
    const QList<ExpansionTile *> tiles = sample.tiles();
    // The first two sample tiles put the arrow at the trailing end; the third puts it only at the
    // leading end.
    EXPECT_NE(tiles.at(0)->header()->trailingWidget(), nullptr);
    EXPECT_NE(tiles.at(1)->header()->trailingWidget(), nullptr);
    EXPECT_NE(tiles.at(2)->header()->leadingWidget(), nullptr);
    EXPECT_EQ(tiles.at(2)->header()->trailingWidget(), nullptr);
}

TEST_F(ChipAndTileTest, ExpandedPanelsStandApart)
{
    ExpansionPanelListShowcase sample;
    showOffscreen(&sample);
    const QList<ExpansionTile *> panels = sample.list()->panels();
    ASSERT_EQ(panels.size(), 3);
    // geometry().bottom() is top + height − 1, so this gap is one more than the pixels between the
    // two panels. The same measure is taken before and after, so the difference is unaffected.
    const int gapBefore = panels.at(1)->y() - panels.at(0)->geometry().bottom();
    panels.at(0)->setExpanded(true);
    settle(ExpansionTile::kDurationMs + 50);
    sample.layout()->activate();
    sample.list()->layout()->activate();
    const int gapAfter = panels.at(1)->y() - panels.at(0)->geometry().bottom();
    // Expanding the first panel must widen the gap to the next panel by at least kExpandedGap,
    // less 2 px of slack.
    EXPECT_GE(gapAfter - gapBefore, ExpansionPanelList::kExpandedGap - 2);
}
