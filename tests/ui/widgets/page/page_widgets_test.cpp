// The shared page widgets: the breadcrumb's presence and target (a link whose press action does
// what a click does), the section card's header, colour, outline and radius rules, its body
// transition, and the gradient text.

#include "core/app_router.h"
#include "core/service_locator.h"
#include "tests/ui/style/material_test_support.h"
#include "theme/data/colors_are_close.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/navigation/search_view.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/page/gradient_text.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/page/search_widget.h"
#include "ui/widgets/page/status_pill.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

using quillary::ThemeData;

namespace {

// Adds nothing of its own: TEST_F gives each test the MaterialStyleTest setup, including install,
// showOffscreen, click and settle.
class PageWidgetsTest : public MaterialStyleTest
{
};

TEST_F(PageWidgetsTest, StatusPillKeepsASignedNumberInReadingOrderOnRightToLeftPages)
{
    // A number has no direction of its own: on an Arabic page it must not become "0%+".
    const auto shot = [](const QString &text, Qt::LayoutDirection direction) {
        StatusPill pill(text, QColor(Qt::darkGreen), 0.2);
        pill.setLayoutDirection(direction);
        // Both shots take the pill's own size hint, so the two images have equal sizes and the
        // equality below compares pixels.
        pill.resize(pill.sizeHint());
        return pill.grab().toImage();
    };
    // The same text must paint identical pixels in both layout directions.
    EXPECT_EQ(shot(QStringLiteral("+0%"), Qt::RightToLeft),
              shot(QStringLiteral("+0%"), Qt::LeftToRight));
    // Without this check a picture blind to the text would pass the first one; the swapped sign
    // must change the pixels.
    EXPECT_NE(shot(QStringLiteral("+0%"), Qt::LeftToRight),
              shot(QStringLiteral("0%+"), Qt::LeftToRight))
        << "the order of the signs shows in the picture";
}

TEST_F(PageWidgetsTest, AssetPictureCoversItsBoxWithRoundedCornersOrFitsInside)
{
    // A square picture in a wide box: fitted, it leaves the sides empty; covering, it fills the
    // box; rounded, the very corner stays empty.
    const auto shot = [](bool cover, qreal radius) {
        AssetPicture picture(QStringLiteral("avatars/avatar-1"), 100);
        picture.setCover(cover);
        picture.setCornerRadius(radius);
        picture.resize(300, 100);
        // A transparent ARGB image makes any pixel the picture leaves unpainted read alpha 0.
        QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        picture.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage fitted = shot(false, 0);
    // The point (10, 50) is near the left edge at mid-height of the 300 by 100 box.
    EXPECT_EQ(qAlpha(fitted.pixel(10, 50)), 0) << "the side of a fitted picture is empty";
    const QImage covering = shot(true, 0);
    EXPECT_GT(qAlpha(covering.pixel(10, 50)), 0) << "a covering picture reaches the side";
    EXPECT_GT(qAlpha(covering.pixel(0, 0)), 0);
    const QImage rounded = shot(true, 12);
    // With a 12 pixel radius the arc passes inside (0, 0), while the middle (150, 50) is still
    // painted.
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0) << "the corner is cut off";
    EXPECT_GT(qAlpha(rounded.pixel(150, 50)), 0);
}

TEST_F(PageWidgetsTest, BreadcrumbShowsExceptOnMobile)
{
    struct Case
    {
        ScreenType type;
        bool breadcrumb;
    };
    // Only the mobile screen type hides the breadcrumb; tablet and desktop show it.
    for (const Case c : {Case {ScreenType::mobile, false}, Case {ScreenType::tablet, true},
                         Case {ScreenType::desktop, true}}) {
        ScreenTopHeader header(QStringLiteral("Charts"), c.type);
        showOffscreen(&header, 900);
        EXPECT_EQ(header.showsBreadcrumb(), c.breadcrumb) << int(c.type);
        // A null link and a hidden one both count as no breadcrumb.
        EXPECT_EQ(header.dashboardLink() != nullptr && header.dashboardLink()->isVisible(),
                  c.breadcrumb);
    }
    // Switching to mobile after construction must remove the link, not only hide it: dashboardLink
    // returns null.
    ScreenTopHeader header(QStringLiteral("Charts"), ScreenType::desktop);
    header.setScreenType(ScreenType::mobile);
    EXPECT_EQ(header.dashboardLink(), nullptr);
}

TEST_F(PageWidgetsTest, DashboardCrumbReplacesTheScreenWithTheEcommerceDashboard)
{
    // The header finds the router through serviceLocator; reset at the end keeps it from reaching
    // later tests.
    auto router = std::make_shared<AppRouter>();
    serviceLocator.registerSingleton(router);
    ASSERT_TRUE(router->navigateToPath(QStringLiteral("/dashboard/charts-route")));
    // The number of children under the last stack entry; the same number after the crumb shows
    // that the screen was replaced, not pushed on top.
    const qsizetype depth = router->stack().constLast().children.size();

    ScreenTopHeader header(QStringLiteral("Charts"), ScreenType::desktop);
    showOffscreen(&header, 900);
    QWidget *link = header.dashboardLink();
    ASSERT_NE(link, nullptr);
    // The title and separator do nothing; the "Dashboard" link does.
    const auto labels = header.findChildren<QLabel *>();
    // Every label except the link is clicked, and the route must still be ChartsRoute afterwards.
    for (QLabel *label : labels)
        if (label != link)
            click(label, label->rect().center());
    EXPECT_EQ(router->currentName(), QStringLiteral("ChartsRoute"));
    click(link, link->rect().center());
    EXPECT_EQ(router->currentName(), QStringLiteral("EcommerceDashboardRoute"));
    EXPECT_EQ(router->stack().constLast().children.size(), depth);
    serviceLocator.reset();
}

TEST_F(PageWidgetsTest, DashboardCrumbIsALinkWhosePressDoesWhatAClickDoes)
{
    struct Case
    {
        const char *how;
        std::function<void(QWidget *link)> activate;
    };
    // Three ways to activate the link, each expected to end on the same route.
    const Case cases[] = {
        {"click",
         [](QWidget *link) {
             click(link, link->rect().center());
         }},
        {"press action",
         [](QWidget *link) {
             QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
             // Goes through the accessibility press action rather than a mouse or key event.
             iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
        {"Return",
         [](QWidget *link) {
             QTest::keyClick(link, Qt::Key_Return);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // A new router per case, so the route reached in one case is not the start of the next.
        auto router = std::make_shared<AppRouter>();
        serviceLocator.registerSingleton(router);
        ASSERT_TRUE(router->navigateToPath(QStringLiteral("/dashboard/charts-route")));
        ScreenTopHeader header(QStringLiteral("Charts"), ScreenType::desktop);
        showOffscreen(&header, 900);
        QWidget *link = header.dashboardLink();
        ASSERT_NE(link, nullptr);

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(iface, nullptr);
        // The link must show as a focusable Link named "Dashboard" and offer the press action
        // before it is activated.
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Dashboard"));
        EXPECT_TRUE(iface->state().focusable);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));

        c.activate(link);
        EXPECT_EQ(router->currentName(), QStringLiteral("EcommerceDashboardRoute"));
        serviceLocator.reset();
    }
}

TEST_F(PageWidgetsTest, CardWithoutTitleOrSubtitleHasNoHeaderRow)
{
    HeaderCard card;
    card.setChild(new QLabel(QStringLiteral("body")));
    showOffscreen(&card, 400);
    // With only a body the card has no header row.
    EXPECT_FALSE(card.hasHeader());
    // A subtitle alone, set after the card is shown, is enough to bring the header row in.
    card.setSubtitle(QStringLiteral("Only a subtitle"));
    EXPECT_TRUE(card.hasHeader());
    HeaderCard titled;
    titled.setTitle(QStringLiteral("Title"));
    EXPECT_TRUE(titled.hasHeader());
}

TEST_F(PageWidgetsTest, CardOutlineWhenItWouldNotStandOutFromThePage)
{
    install(false);
    const ThemeData &theme = Theme::current();
    HeaderCard plain;
    plain.setChild(new QLabel(QStringLiteral("body")));
    // The default light card colour is the page background itself.
    EXPECT_EQ(plain.cardColor(theme), theme.scaffoldBackgroundColor.toQColor());
    // The card colour equals the page background, so only an outline separates them.
    EXPECT_TRUE(plain.hasOutline(theme));

    HeaderCard distinct;
    distinct.setColor(QColor(Qt::red));
    // A red card stands out from the page, so no outline, as long as it has no header.
    EXPECT_FALSE(distinct.hasOutline(theme));
    // A header close to the page background brings the outline back.
    distinct.setTitle(QStringLiteral("Header"));
    const bool headerClose = quillary::colorsAreClose(theme.colorScheme.surfaceBright(),
                                                      theme.scaffoldBackgroundColor, true);
    // The expectation follows colorsAreClose on the current theme, so it holds whichever colours
    // that theme has.
    EXPECT_EQ(distinct.hasOutline(theme), headerClose);
}

TEST_F(PageWidgetsTest, DarkCardTakesSurfaceDim)
{
    install(true);
    const ThemeData &theme = Theme::current();
    HeaderCard card;
    EXPECT_EQ(card.cardColor(theme), theme.colorScheme.surfaceDim().toQColor());
    EXPECT_EQ(HeaderCard::headerColor(theme), theme.colorScheme.surfaceBright().toQColor());
}

TEST_F(PageWidgetsTest, CardRadiusFollowsTheCardTheme)
{
    struct Case
    {
        std::vector<std::pair<const char *, const char *>> settings;
        qreal radius;
    };
    // A sub-theme radius of 20 wins when useSubThemes is true; without sub-themes Material 3 gives
    // 12 and Material 2 gives 4.
    const Case cases[] = {
        {{{"useSubThemes", "true"}, {"cardBorderRadius", "20"}}, 20},
        {{{"useSubThemes", "false"}, {"useMaterial3", "true"}}, 12},
        {{{"useSubThemes", "false"}, {"useMaterial3", "false"}}, 4},
    };
    for (const Case &c : cases) {
        // A new fixture per case, so settings from one case do not carry into the next.
        ThemeFixture fixture;
        for (const auto &[key, value] : c.settings)
            fixture.set(QString::fromLatin1(key), QString::fromLatin1(value));
        EXPECT_DOUBLE_EQ(HeaderCard::cornerRadius(fixture.light()), c.radius)
            << c.settings.front().second;
    }
}

TEST_F(PageWidgetsTest, ReplacingTheBodyResizesTheCardInPlace)
{
    HeaderCard card;
    card.setTitle(QStringLiteral("Title"));
    auto *small = new QLabel(QStringLiteral("small"));
    small->setFixedHeight(40);
    card.setChild(small);
    showOffscreen(&card, 400);
    // The card height with the 40 pixel body.
    const int before = card.sizeHint().height();
    auto *tall = new QLabel(QStringLiteral("tall"));
    tall->setFixedHeight(240);
    card.setChild(tall);
    EXPECT_EQ(card.child(), tall);
    // 100 ms into the body transition; adjustSize takes the card to its current size hint, so
    // height shows how far the transition has got.
    settle(100);
    card.adjustSize();
    const int midway = card.height();
    settle(400);
    card.adjustSize();
    const int after = card.height();
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, after);
    // Only the body changed, from 40 to 240 pixels, so the card ends exactly 200 pixels taller.
    EXPECT_EQ(after - before, 200);
}

TEST_F(PageWidgetsTest, SearchListsTheSameSevenRowsForAnyQuery)
{
    SearchWidget search;
    showOffscreen(&search, 400);
    // An empty query, a matching one and one matching nothing must all list the same rows, "item
    // 0" to "item 6".
    for (const QString query : {QString(), QStringLiteral("table"), QStringLiteral("zz")}) {
        search.searchBar()->lineEdit()->setText(query);
        search.openView();
        ASSERT_TRUE(search.searchView()->isVisible()) << query.toStdString();
        // Opening the view carries the bar's text into the view's own field.
        EXPECT_EQ(search.searchView()->lineEdit()->text(), query);
        for (int i = 0; i < 7; ++i) {
            ASSERT_NE(search.searchView()->suggestion(i), nullptr);
            EXPECT_EQ(search.searchView()->suggestion(i)->text(), QStringLiteral("item %1").arg(i));
        }
        // No eighth row: exactly seven.
        EXPECT_EQ(search.searchView()->suggestion(7), nullptr);
        // Choosing a row closes the view with the row as the query.
        emit search.searchView()->suggestionChosen(QStringLiteral("item 3"));
        EXPECT_FALSE(search.searchView()->isVisible());
        EXPECT_EQ(search.searchBar()->lineEdit()->text(), QStringLiteral("item 3"));
    }
    // The voice button only flips its state.
    const bool before = search.voiceSearchOn();
    search.searchBar()->voiceButton()->click();
    EXPECT_NE(search.voiceSearchOn(), before);
    // Flipping voice search must not open the view.
    EXPECT_FALSE(search.searchView()->isVisible());
}

TEST_F(PageWidgetsTest, GradientFillsTheTextGlyphs)
{
    GradientText text(QStringLiteral("HELLO"), quillary::TextStyleRole::displayMedium);
    showOffscreen(&text, 400);
    const QImage image = render(&text);
    // Every painted pixel lies between the two gradient colours: blue stays at 0xFF, red grows.
    int painted = 0;
    int reddest = 0;
    int bluest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only if nearly opaque (alpha at least 250), with green at most 0x69
            // and blue at least 0xAE, each 8 from the gradient's end values; background and
            // anti-aliased edges drop out.
            if (c.alpha() < 250 || c.green() > 0x61 + 8 || c.blue() < 0xB6 - 8)
                continue;
            ++painted;
            reddest = qMax(reddest, c.red());
            bluest = qMin(bluest, c.blue());
        }
    // More than 50 counted pixels shows the glyphs were filled, not only outlined.
    EXPECT_GT(painted, 50);
    EXPECT_GT(reddest, 0xC0); // toward 0xFF61B6 at the far end
    // At least one counted pixel has blue below 0xF0, so the colour changes across the text.
    EXPECT_LT(bluest, 0xF0);
}

} // namespace
