// The "Test the adaptive response" row as assistive technology meets it: a button that is
// expandable, collapsed until opened, and tells a reader of each change (a state change event)
// whether it opens by its press action or by a click.

#include "tests/ui/accessibility_events.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/list_tile_expand.h"

#include <QAccessible>
#include <QLabel>
#include <functional>

namespace {

// Adds nothing to the base fixture; the test builds its own widget for each case.
class ListTileExpandAccess : public MaterialStyleTest
{
};

TEST_F(ListTileExpandAccess, ReportsExpandedOrCollapsedAndTellsAReaderOfEachChange)
{
    struct Case
    {
        const char *how;
        std::function<void(ListTile *row)> activate;
    };
    // The same checks run for the accessible press action and for a mouse click on the row.
    const Case cases[] = {
        {"press action",
         [](ListTile *row) {
             QAccessible::queryAccessibleInterface(row)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
        {"click",
         [](ListTile *row) {
             click(row, QPoint(20, row->height() / 2));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh widget for each case, so each way starts collapsed.
        ListTileExpand expand(new QLabel(QStringLiteral("Inside")));
        showOffscreen(&expand, 480);
        AccessibilityEventRecorder recorder;
        // Without recorded events the state-change checks cannot run, so the test is skipped
        // rather than failed.
        if (!recorder.isActive())
            GTEST_SKIP() << "the platform does not let accessibility be switched on";
        ListTile *row = expand.tile();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Test the adaptive response"));
        EXPECT_TRUE(iface->state().expandable);
        EXPECT_TRUE(iface->state().collapsed);
        EXPECT_FALSE(iface->state().expanded);

        // Two activations in turn: the first must open the row and the second close it again,
        // checked the same way.
        for (const bool open : {true, false}) {
            SCOPED_TRACE(open ? "opening" : "closing");
            // Cleared so that only the events of this activation are looked at.
            recorder.clear();
            c.activate(row);
            EXPECT_EQ(expand.isOpen(), open);
            EXPECT_TRUE(iface->state().expandable);
            EXPECT_EQ(iface->state().expanded, open);
            EXPECT_EQ(iface->state().collapsed, !open);
            const auto changes = recorder.eventsFor(row, QAccessible::StateChanged);
            ASSERT_FALSE(changes.empty()) << "a reader is not told of the change";
            // The latest state change carries the row's name, so a reader can tell which row
            // changed.
            EXPECT_EQ(changes.back().name, QStringLiteral("Test the adaptive response"));
        }
    }
}

} // namespace
