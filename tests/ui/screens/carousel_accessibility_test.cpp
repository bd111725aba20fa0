// A carousel as assistive technology and the keyboard meet it: a list named like the view whose
// items carry their text (or their place in the row), are off screen while scrolled away, and
// are pressed as a click on them presses them (brought into the largest slot); the arrow keys
// step through the row in the reading direction, and each step tells a reader which item it
// reached (a focus event for that item).

#include "tests/ui/accessibility_events.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/carousels/carousel_view.h"
#include "ui/screens/carousels/carousels_widget_screen.h"

#include <QAccessible>
#include <QApplication>

namespace {

class CarouselAccess : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        carousel = std::make_unique<CarouselView>(8, [](QPainter &, int, const QRectF &) {});
        carousel->setFlexWeights({1, 2, 3, 2, 1}, false);
        carousel->setItemSnapping(true);
        carousel->setAccessibleName(QStringLiteral("Row"));
        carousel->setItemNamer([](int index) {
            return index == 3 ? QString() : QStringLiteral("Tile %1").arg(index);
        });
        showOffscreen(carousel.get(), 900);
    }

    QAccessibleInterface *list() const
    {
        return QAccessible::queryAccessibleInterface(carousel.get());
    }
    // The items follow the view's own widgets.
    QAccessibleInterface *item(int index) const
    {
        QAccessibleInterface *l = list();
        return l->child(l->childCount() - carousel->itemCount() + index);
    }
    // The item in the largest slot: the one whose drawn rectangle is widest.
    int widestItem() const
    {
        int widest = -1;
        qreal width = 0;
        for (const auto &[index, rect] : carousel->visibleItems())
            if (rect.width() > width + 0.5) {
                widest = index;
                width = rect.width();
            }
        return widest;
    }

    std::unique_ptr<CarouselView> carousel;
};

TEST_F(CarouselAccess, IsAListOfNamedItemsOffScreenWhenScrolledAway)
{
    ASSERT_EQ(list()->role(), QAccessible::List);
    EXPECT_EQ(list()->text(QAccessible::Name), QStringLiteral("Row"));
    ASSERT_NE(item(7), nullptr);
    EXPECT_EQ(item(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(item(0)->text(QAccessible::Name), QStringLiteral("Tile 0"));
    EXPECT_EQ(item(7)->text(QAccessible::Name), QStringLiteral("Tile 7"));
    // An item without text is called by its place in the row.
    EXPECT_TRUE(item(3)->text(QAccessible::Name).contains(QLatin1Char('4')))
        << item(3)->text(QAccessible::Name).toStdString();
    EXPECT_EQ(item(3)->parent()->object(), carousel.get());
    // Five slots: the first five items are in view, the last three scrolled away.
    EXPECT_FALSE(item(0)->state().offscreen);
    EXPECT_TRUE(item(7)->state().offscreen);
    EXPECT_TRUE(item(7)->rect().isEmpty());
    EXPECT_FALSE(item(2)->rect().isEmpty());
}

TEST_F(CarouselAccess, PressingAnItemBringsItIntoTheLargestSlotAsAClickDoes)
{
    QAccessibleInterface *sixth = item(5);
    ASSERT_NE(sixth->actionInterface(), nullptr);
    EXPECT_EQ(sixth->actionInterface()->actionNames(),
              QStringList {QAccessibleActionInterface::pressAction()});
    sixth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle(CarouselView::kSnapMs + 100);
    EXPECT_EQ(widestItem(), 5);
    EXPECT_FALSE(item(5)->state().offscreen);

    // A click (a press without a drag) on the item in the first slot does the same.
    const auto [firstIndex, firstRect] = carousel->visibleItems().front();
    ASSERT_NE(firstIndex, 5);
    click(carousel.get(), firstRect.center().toPoint());
    settle(CarouselView::kSnapMs + 100);
    EXPECT_EQ(widestItem(), firstIndex);
}

TEST_F(CarouselAccess, ArrowKeysStepInTheReadingDirectionAndTheFocusedItemFollows)
{
    struct Case
    {
        Qt::LayoutDirection direction;
        Qt::Key forward;
    };
    for (const Case c :
         {Case {Qt::LeftToRight, Qt::Key_Right}, Case {Qt::RightToLeft, Qt::Key_Left}}) {
        SCOPED_TRACE(int(c.direction));
        carousel->setLayoutDirection(c.direction);
        carousel->setPosition(0);
        carousel->activateWindow();
        QApplication::setActiveWindow(carousel.get());
        carousel->setFocus();
        ASSERT_TRUE(carousel->hasFocus());
        const int before = carousel->currentItem();
        key(carousel.get(), c.forward);
        settle(CarouselView::kSnapMs + 100);
        EXPECT_EQ(carousel->currentItem(), before + 1);
        EXPECT_EQ(widestItem(), before + 1);
        QAccessibleInterface *focused = list()->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), carousel->itemName(before + 1));
        EXPECT_TRUE(focused->state().focused);
    }
}

TEST_F(CarouselAccess, EachStepTellsAReaderTheItemItReached)
{
    struct Case
    {
        Qt::LayoutDirection direction;
        qreal start;
        Qt::Key key;
        int reached; // -1: the row cannot move that way, nothing is told
    };
    // Five slots, the largest third: at the start item 2 is current, at the end item 5.
    const Case cases[] = {
        {Qt::LeftToRight, 0, Qt::Key_Right, 3},  {Qt::LeftToRight, 1, Qt::Key_Left, 2},
        {Qt::RightToLeft, 0, Qt::Key_Left, 3},   {Qt::LeftToRight, 0, Qt::Key_Left, -1},
        {Qt::LeftToRight, 3, Qt::Key_Right, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2 key %3")
                         .arg(int(c.direction))
                         .arg(c.start)
                         .arg(int(c.key))
                         .toStdString());
        carousel->setLayoutDirection(c.direction);
        carousel->setPosition(c.start);
        carousel->activateWindow();
        QApplication::setActiveWindow(carousel.get());
        carousel->setFocus();
        ASSERT_TRUE(carousel->hasFocus());
        AccessibilityEventRecorder recorder;
        if (!recorder.isActive())
            GTEST_SKIP() << "the platform does not let accessibility be switched on";
        key(carousel.get(), c.key);
        const auto told = recorder.eventsFor(carousel.get(), QAccessible::Focus);
        if (c.reached < 0) {
            EXPECT_TRUE(told.empty()) << told.front().name.toStdString();
            continue;
        }
        EXPECT_EQ(carousel->currentItem(), c.reached);
        ASSERT_FALSE(told.empty()) << "a reader is not told of the item reached";
        EXPECT_EQ(told.back().role, QAccessible::ListItem);
        EXPECT_EQ(told.back().name, carousel->itemName(c.reached));
        settle(CarouselView::kSnapMs + 100);
    }
}

TEST_F(CarouselAccess, TheShowcaseNamesItemsByTheirVisibleText)
{
    auto *screen = open<CarouselsWidgetScreen>(QSize(1300, 900));
    QStringList firstNames;
    for (CarouselView *view : screen->findChildren<CarouselView *>()) {
        QAccessibleInterface *l = QAccessible::queryAccessibleInterface(view);
        ASSERT_EQ(l->role(), QAccessible::List);
        firstNames << l->child(l->childCount() - view->itemCount())->text(QAccessible::Name);
    }
    EXPECT_TRUE(firstNames.contains(CarouselsWidgetScreen::heroTitles().first()));
    EXPECT_TRUE(firstNames.contains(QStringLiteral("Camera")));
    EXPECT_TRUE(firstNames.contains(QStringLiteral("Show 0")));
}

} // namespace
