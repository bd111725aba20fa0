// The showcase screens' shared frame: screen type by page width, re-arranged only when the type
// changes; card pairs side by side only on desktop; page padding by window width; every
// showcase route opens its own screen.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/buttons/buttons_screen.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/screen_factory.h"
#include "ui/screens/toasts/toasr_widget_screen.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/row_or_column.h"

#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

class ShowcaseFrame : public ScreenTest
{
};

// Whether the pair's second card sits beside the first one (same top, to its side).
bool sideBySide(const RowOrColumn *pair)
{
    const auto *layout = static_cast<QBoxLayout *>(pair->layout());
    const QWidget *first = layout->itemAt(0)->widget();
    const QWidget *second = layout->itemAt(1)->widget();
    return first->y() == second->y() && first->x() != second->x();
}

} // namespace

TEST_F(ShowcaseFrame, ScreenTypeFollowsThePageWidth)
{
    struct Case
    {
        int width;
        ScreenType type;
    };
    const Case cases[] = {{599, ScreenType::mobile},
                          {600, ScreenType::tablet},
                          {999, ScreenType::tablet},
                          {1000, ScreenType::desktop},
                          {1440, ScreenType::desktop}};
    auto *screen = open<ButtonsScreen>({400, 800});
    for (const Case &c : cases) {
        resizeWindow({c.width, 800});
        EXPECT_EQ(screen->screenType(), c.type) << c.width;
        EXPECT_EQ(screen->inside()->screenType(), c.type) << c.width;
        EXPECT_EQ(screen->inside()->header()->showsBreadcrumb(), c.type != ScreenType::mobile)
            << c.width;
    }
}

TEST_F(ShowcaseFrame, ReArrangesOnlyWhenTheTypeChanges)
{
    auto *screen = open<ButtonsScreen>({1200, 800});
    ASSERT_EQ(screen->screenType(), ScreenType::desktop);
    ShowcaseInsideWidget *inside = screen->inside();
    QSignalSpy changes(screen, &ShowcaseScreen::screenTypeChanged);

    // Widths of one type: nothing is re-arranged.
    for (int width : {1100, 1300, 1001, 1000})
        resizeWindow({width, 800});
    EXPECT_TRUE(changes.isEmpty());

    // Crossing into another type re-arranges once per crossing, in place: the inner part and the
    // samples (with their state) stay.
    const QList<QWidget *> samples = inside->findChildren<QWidget *>();
    resizeWindow({999, 800});
    resizeWindow({700, 800});
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<ScreenType>(), ScreenType::tablet);
    resizeWindow({500, 800});
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).value<ScreenType>(), ScreenType::mobile);
    EXPECT_EQ(screen->inside(), inside);
    EXPECT_EQ(inside->findChildren<QWidget *>(), samples);
}

TEST_F(ShowcaseFrame, PairsSitSideBySideOnlyOnDesktop)
{
    struct Case
    {
        int width;
        bool row;
    };
    for (const Case &c :
         {Case {1440, true}, Case {900, false}, Case {390, false}, Case {1000, true}}) {
        auto *buttons = open<ButtonsScreen>({c.width, 900});
        ASSERT_EQ(buttons->inside()->pairs().size(), 5);
        for (RowOrColumn *pair : buttons->inside()->pairs()) {
            EXPECT_EQ(pair->isRow(), c.row) << c.width;
            EXPECT_EQ(sideBySide(pair), c.row) << c.width;
        }
        auto *toasts = open<ToasrWidgetScreen>({c.width, 900});
        ASSERT_EQ(toasts->inside()->pairs().size(), 1);
        EXPECT_EQ(sideBySide(toasts->inside()->pairs().front()), c.row) << c.width;
    }
}

TEST_F(ShowcaseFrame, PagePaddingFollowsTheWindowWidth)
{
    auto *screen = open<ButtonsScreen>({500, 800});
    auto check = [&](int padding) {
        ShowcaseInsideWidget *inside = screen->inside();
        EXPECT_EQ(inside->pagePadding(), padding);
        const QWidget *header = inside->header();
        EXPECT_EQ(header->x(), padding);
        EXPECT_EQ(header->y(), padding);
        for (ShowcaseCard *card : inside->cards()) {
            EXPECT_EQ(card->horizontalPadding(), padding);
            EXPECT_EQ(card->bodyLayout()->contentsMargins().top(), 40);
            EXPECT_EQ(card->bodyLayout()->contentsMargins().bottom(), 40);
        }
        // The first card starts one padding below the title line.
        const QWidget *first = inside->pairs().front();
        EXPECT_EQ(first->y(), header->geometry().bottom() + 1 + padding);
    };
    check(8);
    resizeWindow({1200, 800});
    check(12);
    resizeWindow({1800, 800});
    check(18);
    // 1800 and 1200 are both desktop: the padding changed without a change of type.
    EXPECT_EQ(screen->screenType(), ScreenType::desktop);
}

TEST_F(ShowcaseFrame, EveryShowcaseRouteOpensItsScreen)
{
    struct Case
    {
        const char *route;
        const char *className;
        const char *title;
    };
    const Case cases[] = {
        {"ButtonsRoute", "ButtonsScreen", "Buttons"},
        {"ToasrWidgetRoute", "ToasrWidgetScreen", "Toast Widget"},
        {"ModelWidgetRoute", "ModelWidgetScreen", "ModelWidget"},
        {"TabWidgetRoute", "TabWidgetScreen", "TabWidget"},
        {"OtherWidgetRoute", "OtherWidgetScreen", "LoadersWidget"},
        {"DialogWidgetRoute", "DialogWidgetScreen", "Dialog Widget"},
        {"CarouselsWidgetRoute", "CarouselsWidgetScreen", "Carousels Widget"},
        {"MaterialWidgetRoute", "MaterialWidgetScreen", "Material Widget"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> screen(createScreen(QString::fromLatin1(c.route)));
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(screen->metaObject()->className(), c.className);
        EXPECT_EQ(screen->objectName(), QString::fromLatin1(c.route));
        auto *showcase = qobject_cast<ShowcaseScreen *>(screen.get());
        ASSERT_NE(showcase, nullptr) << c.route;
        // The title line names the screen (title and, except on mobile, the breadcrumb's end).
        bool titled = false;
        for (QLabel *label : showcase->inside()->header()->findChildren<QLabel *>())
            titled = titled || label->text() == QString::fromLatin1(c.title);
        EXPECT_TRUE(titled) << c.route;
    }
}

TEST_F(ShowcaseFrame, NarrowPagesNeverGrowWiderThanTheWindow)
{
    // Samples wider than a phone (drawers, segmented buttons) are cut off at the card's edge;
    // the cards and the page keep to the window's width.
    for (const char *route :
         {"ButtonsRoute", "ToasrWidgetRoute", "ModelWidgetRoute", "TabWidgetRoute",
          "OtherWidgetRoute", "DialogWidgetRoute", "CarouselsWidgetRoute", "MaterialWidgetRoute"}) {
        auto *screen = qobject_cast<ShowcaseScreen *>(createScreen(QString::fromLatin1(route)));
        ASSERT_NE(screen, nullptr) << route;
        host(screen, {340, 844});
        ShowcaseInsideWidget *inside = screen->inside();
        EXPECT_LE(inside->widget()->width(), inside->viewport()->width()) << route;
        for (ShowcaseCard *card : inside->cards())
            EXPECT_LE(card->mapTo(inside->widget(), QPoint(card->width(), 0)).x(),
                      inside->viewport()->width())
                << route;
    }
}
