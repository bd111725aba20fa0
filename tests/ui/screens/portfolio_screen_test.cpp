// The portfolio page: its bar by window width (links and "Call Now" from 800 on, the drawer
// below), the drawer's entries (close, then scroll), the skill rings' truncated percentages, the
// works filter that stays on "All", the snapping stories carousel and the texts in each language.

#include "core/codegen_loader.h"
#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/portfolio/client_mark.h"
#include "ui/screens/portfolio/portfolio_app_bar.h"
#include "ui/screens/portfolio/portfolio_screen.h"
#include "ui/screens/portfolio/portfolio_title.h"
#include "ui/screens/portfolio/skill_card.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/single_page/progress_ring.h"
#include "ui/widgets/single_page/section_scroll_area.h"
#include "ui/widgets/single_page/snapping_carousel.h"

#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Texts of the catalogue in `language`, as the running application would show them.
inline void useCatalogue(const QString &language)
{
    // The locale is built from the language alone, with its two other parts left empty. If the
    // catalogue fails to load, value_or installs an empty map instead of failing.
    const LocaleCode locale {language, {}, {}};
    Localization::instance().setTranslations(
        locale,
        CodegenLoader::load(QStringLiteral("assets/translations"), locale).value_or(QVariantMap()));
}

// Localization is a shared instance, so the English catalogue is installed both before and after
// each test. That way a test that switches language, such as TextsFollowTheLanguage, cannot leave
// another language behind for the next test.
class PortfolioPage : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        useCatalogue(QStringLiteral("en"));
    }
    void TearDown() override
    {
        useCatalogue(QStringLiteral("en"));
        ScreenTest::TearDown();
    }
};

} // namespace

TEST_F(PortfolioPage, TheBarShowsItsLinksFrom800)
{
    // The two widths straddle the breakpoint. At 799 the bar shows the drawer button and hides the
    // links and "Call Now"; at 800 it shows six links and "Call Now" and hides the drawer button.
    // Each width opens a fresh screen.
    for (const auto &[width, wide] : {std::pair {799, false}, std::pair {800, true}}) {
        auto *screen = open<PortfolioScreen>({width, 900});
        PortfolioAppBar *bar = screen->appBar();
        EXPECT_EQ(bar->isWide(), wide) << width;
        EXPECT_EQ(bar->drawerButton()->isVisible(), !wide) << width;
        EXPECT_EQ(bar->callNow()->isVisible(), wide) << width;
        int shown = 0;
        for (QPushButton *link : bar->links())
            shown += link->isVisible();
        EXPECT_EQ(shown, wide ? 6 : 0) << width;
        // The button's text holds at both widths, even though the button is hidden at 799.
        EXPECT_EQ(bar->callNow()->text(), "Call Now");
    }
}

TEST_F(PortfolioPage, ADrawerEntryClosesTheDrawerThenScrollsToItsSection)
{
    // A width of 799 keeps the bar narrow, so navigation goes through the drawer.
    auto *screen = open<PortfolioScreen>({799, 900});
    screen->appBar()->drawerButton()->click();
    ASSERT_TRUE(screen->drawer()->isOpen());
    // This waits for the drawer to finish sliding in before an entry is picked.
    settle(Drawer::kSlideMs + 50);
    // The Skills target is read before the click so the final scroll position can be compared with
    // it. It must be above 0, or the scroll would not be observable.
    const int target = screen->sections()->targetFor(QStringLiteral("Skills"));
    ASSERT_GT(target, 0);
    // The entry at index 4 is the one expected to lead to Skills. The entries are held as a wider
    // widget type, so a cast to QPushButton is needed to click one.
    static_cast<QPushButton *>(screen->drawerEntries().at(4))->click();
    EXPECT_FALSE(screen->drawer()->isOpen());
    // Halfway through the slide-out, the sections are not yet scrolling. Just after the slide ends
    // they are, which shows that the scroll starts only once the drawer has closed.
    settle(Drawer::kSlideMs / 2);
    EXPECT_FALSE(screen->sections()->isScrolling()) << "not while the drawer slides out";
    settle(Drawer::kSlideMs / 2 + 50);
    EXPECT_TRUE(screen->sections()->isScrolling());
    // Once the scroll duration has passed, the animation has stopped exactly on the Skills target.
    settle(SectionScrollArea::kScrollMs + 50);
    EXPECT_FALSE(screen->sections()->isScrolling());
    EXPECT_EQ(screen->sections()->verticalScrollBar()->value(), target);
}

TEST_F(PortfolioPage, SkillRingsShowTruncatedPercentages)
{
    auto *screen = open<PortfolioScreen>({1440, 900});
    QStringList shown;
    // The rings are read in findChildren order.
    for (SkillCard *card : screen->sections()->findChildren<SkillCard *>())
        shown << card->ring()->text();
    EXPECT_EQ(shown, QStringList({"92%", "80%", "99%", "89%", "93%"}));
}

TEST_F(PortfolioPage, TheWorksFilterStaysOnAll)
{
    auto *screen = open<PortfolioScreen>({1440, 900});
    QList<QPushButton *> chips;
    // The filter chips are told apart from the page's other buttons only by the object name
    // "worksFilter".
    for (QPushButton *b : screen->sections()->findChildren<QPushButton *>())
        if (b->objectName() == QLatin1String("worksFilter"))
            chips << b;
    ASSERT_EQ(chips.size(), 5);
    // Whichever chip is clicked, only the first chip stays checked and every other chip stays
    // unchecked.
    for (QPushButton *chip : chips) {
        chip->click();
        EXPECT_TRUE(chips[0]->isChecked());
        for (int i = 1; i < chips.size(); ++i)
            EXPECT_FALSE(chips[i]->isChecked());
    }
}

TEST_F(PortfolioPage, StoriesSnapToTheNearestPage)
{
    auto *screen = open<PortfolioScreen>({799, 900});
    auto *carousel = screen->sections()->findChild<SnappingCarousel *>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->count(), 3);
    EXPECT_EQ(carousel->currentIndex(), 0);
    // The test takes one page step to be a page width plus 10. With three pages, nearestIndex
    // rounds to the closer page: 0.4 of a step gives 0 and 0.6 gives 1. It is clamped at the last
    // index, so five steps give 2.
    const int step = carousel->pageWidth() + 10;
    EXPECT_EQ(carousel->nearestIndex(step * 0.4), 0);
    EXPECT_EQ(carousel->nearestIndex(step * 0.6), 1);
    EXPECT_EQ(carousel->nearestIndex(step * 5.0), 2);

    // Dragging 0.7 of a step to the left from the centre picks page 1 as soon as the mouse is
    // released. After the snap animation, the offset has settled within 1 pixel of one step.
    const QPoint start(carousel->width() / 2, carousel->height() / 2);
    press(carousel, start);
    move(carousel, start - QPoint(int(step * 0.7), 0));
    release(carousel, start - QPoint(int(step * 0.7), 0));
    EXPECT_EQ(carousel->currentIndex(), 1);
    settle(SnappingCarousel::kSnapMs + 100);
    EXPECT_NEAR(carousel->offset(), step, 1.0);
}

TEST_F(PortfolioPage, TrustedByShowsFiveDistinctMarksBetweenStoriesAndContact)
{
    auto *screen = open<PortfolioScreen>({1440, 900});
    // Every position below is mapped into the scroll area's content widget, so marks, carousel and
    // Contact section share one coordinate system.
    QWidget *page = screen->sections()->widget();
    const QList<ClientMark *> marks = page->findChildren<ClientMark *>();
    QSet<int> shapes;
    for (ClientMark *mark : marks)
        shapes.insert(int(mark->shape()));
    // Each shape appears exactly once: the number of distinct shapes and the number of marks both
    // equal kShapeCount.
    EXPECT_EQ(shapes.size(), ClientMark::kShapeCount);
    EXPECT_EQ(marks.size(), ClientMark::kShapeCount);
    auto *carousel = page->findChild<SnappingCarousel *>();
    ASSERT_NE(carousel, nullptr);
    // The carousel's bottom edge, in page coordinates, is where the stories end. Each mark must
    // lie strictly between that edge and the top of the Contact section.
    const int storiesEnd = carousel->mapTo(page, QPoint(0, carousel->height())).y();
    QWidget *contact = screen->sections()->section(QStringLiteral("Contact"));
    ASSERT_NE(contact, nullptr);
    const int contactTop = contact->mapTo(page, QPoint(0, 0)).y();
    for (ClientMark *mark : marks) {
        const int top = mark->mapTo(page, QPoint(0, 0)).y();
        EXPECT_GT(top, storiesEnd);
        EXPECT_LT(top + mark->height(), contactTop);
    }
}

TEST_F(PortfolioPage, TitlesJoinTheirPartsWithOneBlankOnlyBetweenThem)
{
    EXPECT_EQ(PortfolioTitle("My", "Skills").text(), "My Skills");
    // An empty first part gives no leading blank, so the text is just the second part.
    EXPECT_EQ(PortfolioTitle(QString(), "App Developer + UX Designer").text(),
              "App Developer + UX Designer");
}

TEST_F(PortfolioPage, ContactPairsItsFieldsAndOffersACustomProject)
{
    // The pairing of fields must hold on desktop and in a narrow window alike.
    for (const int width : {1440, 799}) {
        auto *screen = open<PortfolioScreen>({width, 900});
        QWidget *contact = screen->sections()->section(QStringLiteral("Contact"));
        ASSERT_NE(contact, nullptr);
        // First name, last name, e-mail, phone, option, message: in the order they are made.
        const QList<TextField *> fields = contact->findChildren<TextField *>();
        ASSERT_EQ(fields.size(), 6) << width;
        // The fields sit in different nested layouts, so every position is mapped into the Contact
        // section's coordinates before comparing.
        auto at = [contact](const QWidget *w) {
            return w->mapTo(contact, QPoint());
        };
        // Fields 0 and 1, and fields 2 and 3, each share a row with the first field of the pair on
        // the left.
        for (const int pair : {0, 2}) {
            EXPECT_EQ(at(fields[pair]).y(), at(fields[pair + 1]).y()) << width << pair;
            EXPECT_LT(at(fields[pair]).x(), at(fields[pair + 1]).x()) << width << pair;
        }
        // The rows go down the page in order: email and phone below the names, the option below
        // them, the message last.
        EXPECT_GT(at(fields[2]).y(), at(fields[0]).y()) << width;
        EXPECT_GT(at(fields[4]).y(), at(fields[2]).y()) << width;
        EXPECT_GT(at(fields[5]).y(), at(fields[4]).y()) << width;
        // Under the contact details, the offer box ends in "Get Started".
        QPushButton *start = nullptr;
        // The button is found by its text; if several match, the last match is kept.
        for (QPushButton *button : contact->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Get Started"))
                start = button;
        ASSERT_NE(start, nullptr) << width;
        EXPECT_GT(at(start).y(), at(fields[0]).y()) << width;
    }
}

TEST_F(PortfolioPage, TextsFollowTheLanguage)
{
    // One screen stays open across every language, so its texts must change on the live screen
    // without reopening it.
    auto *screen = open<PortfolioScreen>({1440, 900});
    QString english;
    for (const char *language : {"en", "ar", "es", "hi", "zh", "bn"}) {
        useCatalogue(QString::fromLatin1(language));
        const QString expected
            = Localization::instance().translate(QStringLiteral("portfolioScreen.callNow"));
        // A translation equal to its own key is taken to mean a missing entry.
        EXPECT_NE(expected, "portfolioScreen.callNow") << language;
        EXPECT_EQ(screen->appBar()->callNow()->text(), expected) << language;
        EXPECT_EQ(screen->appBar()->links().at(0)->text(),
                  Localization::instance().translate(QStringLiteral("portfolioScreen.navHome")))
            << language;
        // "en" comes first in the list, so the English text is already stored when the Arabic pass
        // compares against it.
        if (QLatin1String(language) == QLatin1String("en"))
            english = expected;
        else if (QLatin1String(language) == QLatin1String("ar"))
            EXPECT_NE(expected, english) << "Arabic has its own text";
    }
}

TEST_F(PortfolioPage, EverySectionFitsANarrowWindow)
{
    for (const int width : {390, 799, 1440}) {
        auto *screen = open<PortfolioScreen>({width, 900});
        SectionScrollArea *sections = screen->sections();
        // The content must be no wider than the viewport, so no horizontal scrolling is needed.
        // The minimum size hint of each direct child section must fit in that width too, including
        // at a 390-pixel phone width.
        const int room = sections->viewport()->width();
        EXPECT_LE(sections->widget()->width(), room) << width;
        const QList<QWidget *> parts
            = sections->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < parts.size(); ++i)
            EXPECT_LE(parts[i]->minimumSizeHint().width(), room)
                << "section " << i << " at " << width;
    }
}
