// Tiles with a control and the sheet handle as the keyboard and assistive technology meet them:
// the tile is the keyboard's stop for its control (a focus meant for the control lands on the
// tile) and Space on it toggles the control; the arrow keys move between radio tiles and choose
// the option they reach, passing over disabled ones and going round; a reader meets such a tile
// once, as the control it shows (role, state, toggle), never the control a second time; an
// interactive sheet handle
// is a button whose press action closes as a tap does, a painted one offers nothing.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/surfaces/checkbox_list_tile.h"
#include "ui/widgets/surfaces/radio_list_tile.h"
#include "ui/widgets/surfaces/radio_list_tile_showcase.h"
#include "ui/widgets/surfaces/sheet_drag_handle.h"
#include "ui/widgets/surfaces/switch_list_tile.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

class TileKeyboard : public MaterialStyleTest
{
protected:
    // Shows `widget` in an active window so that the focus can move.
    static void showActive(QWidget *widget)
    {
        showOffscreen(widget, 480);
        widget->activateWindow();
        QApplication::setActiveWindow(widget);
    }
};

struct ControlCase
{
    const char *kind;
    std::function<MaterialListTile *(QWidget *)> make;
};

TEST_F(TileKeyboard, TheTileTakesTheFocusMeantForItsControlAndSpaceTogglesIt)
{
    const ControlCase cases[] = {
        {"checkbox",
         [](QWidget *p) {
             return new CheckboxListTile(QStringLiteral("Wifi"), {}, p);
         }},
        {"switch",
         [](QWidget *p) {
             return new SwitchListTile(QStringLiteral("Wifi"), {}, p);
         }},
        {"radio",
         [](QWidget *p) {
             return new RadioListTile(QStringLiteral("Wifi"), {}, p);
         }},
    };
    for (const ControlCase &c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        MaterialListTile *tile = c.make(&host);
        column->addWidget(tile);
        showActive(&host);
        QAbstractButton *control = tile->control();
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), tile);
        EXPECT_FALSE(control->isChecked());
        key(tile, Qt::Key_Space);
        EXPECT_TRUE(control->isChecked());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(tile)->state().checked);
    }
}

// Every element of the tree under `iface` called `name`.
void collectNamed(QAccessibleInterface *iface, const QString &name,
                  QList<QAccessibleInterface *> &out)
{
    if (!iface)
        return;
    if (iface->text(QAccessible::Name) == name)
        out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        collectNamed(iface->child(i), name, out);
}

TEST_F(TileKeyboard, AReaderMeetsAControlTileOnceAsTheControlItShows)
{
    struct Case
    {
        const char *kind;
        QAccessible::Role role;
        std::function<MaterialListTile *(QWidget *)> make;
    };
    const Case cases[] = {
        {"checkbox", QAccessible::CheckBox,
         [](QWidget *p) {
             return new CheckboxListTile(QStringLiteral("Wifi"), {}, p);
         }},
        {"switch", QAccessible::CheckBox,
         [](QWidget *p) {
             return new SwitchListTile(QStringLiteral("Wifi"), {}, p);
         }},
        {"radio", QAccessible::RadioButton,
         [](QWidget *p) {
             return new RadioListTile(QStringLiteral("Wifi"), {}, p);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        MaterialListTile *tile = c.make(&host);
        column->addWidget(tile);
        showActive(&host);

        QList<QAccessibleInterface *> named;
        collectNamed(QAccessible::queryAccessibleInterface(&host), QStringLiteral("Wifi"), named);
        ASSERT_EQ(named.size(), 1) << "the tile and its control both read";
        QAccessibleInterface *iface = named.front();
        EXPECT_EQ(iface->object(), tile);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_FALSE(iface->state().checked);
        QAccessibleInterface *parent = iface->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_GE(parent->indexOfChild(iface), 0);

        // The toggle action does what a click does, and the state follows.
        ASSERT_NE(iface->actionInterface(), nullptr);
        const QStringList actions = iface->actionInterface()->actionNames();
        ASSERT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction()))
            << actions.join(u',').toStdString();
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(tile->control()->isChecked());
        EXPECT_TRUE(iface->state().checked);
    }
}

TEST_F(TileKeyboard, ArrowKeysMoveBetweenRadioTilesAndChooseTheOptionReached)
{
    struct Case
    {
        Qt::LayoutDirection direction;
        Qt::Key key;
        int expected; // from option 2 (index 1); option 3 is disabled
    };
    const Case cases[] = {
        {Qt::LeftToRight, Qt::Key_Up, 0},    {Qt::LeftToRight, Qt::Key_Left, 0},
        {Qt::LeftToRight, Qt::Key_Down, 0}, // over the disabled one and round to the first
        {Qt::LeftToRight, Qt::Key_Right, 0}, {Qt::RightToLeft, Qt::Key_Left, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.direction)).arg(c.key).toStdString());
        RadioListTileShowcase showcase;
        showcase.setLayoutDirection(c.direction);
        showActive(&showcase);
        const QList<RadioListTile *> tiles = showcase.tiles();
        ASSERT_TRUE(tiles.at(1)->controlWidget()->isChecked());
        tiles.at(1)->setFocus(Qt::TabFocusReason);
        key(tiles.at(1), c.key);
        EXPECT_EQ(QApplication::focusWidget(), tiles.at(c.expected));
        EXPECT_TRUE(tiles.at(c.expected)->controlWidget()->isChecked());
        EXPECT_FALSE(tiles.at(1)->controlWidget()->isChecked());
        EXPECT_FALSE(tiles.at(2)->controlWidget()->isChecked());
    }
}

TEST_F(TileKeyboard, ArrowsGoForwardFromTheFirstRadioTile)
{
    RadioListTileShowcase showcase;
    showActive(&showcase);
    const QList<RadioListTile *> tiles = showcase.tiles();
    tiles.at(1)->setFocus(Qt::TabFocusReason);
    key(tiles.at(1), Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), tiles.at(0));
    key(tiles.at(0), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), tiles.at(1));
    EXPECT_TRUE(tiles.at(1)->controlWidget()->isChecked());
    // Going back past the first goes round to the last enabled option.
    key(tiles.at(1), Qt::Key_Up);
    key(tiles.at(0), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), tiles.at(1));
}

TEST_F(TileKeyboard, AnInteractiveSheetHandleIsAButtonThatClosesAPaintedOneOffersNothing)
{
    SheetDragHandle handle(SheetDragHandle::Look::close);
    QSignalSpy clicked(&handle, &QAbstractButton::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&handle);
    ASSERT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Close sheet"));
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    handle.setInteractive(false);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
    EXPECT_FALSE(iface->state().focusable);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
