// Finding a setting on the settings screen: filtering rows and cards as the text changes (in
// English and Arabic), Enter going through the matches, and clearing bringing everything back.

#include "core/localization.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/settings/screen/setting_inside_widget.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/settings/screen/setting_search.h"
#include "ui/settings/screen/text_contrast_panel.h"
#include "ui/widgets/material/themed_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>

using namespace quillary;

namespace {

class SettingSearchTest : public MaterialStyleTest
{
protected:
    void TearDown() override
    {
        screen.reset();
        Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
        MaterialStyleTest::TearDown();
    }
    void open(const char *locale)
    {
        Localization::instance().setLocale(LocaleCode::fromName(QString::fromLatin1(locale)));
        screen = std::make_unique<SettingScreen>(settings.controller());
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1440, 900);
        screen->show();
        settle();
        search = screen->inside()->search();
        ASSERT_NE(search, nullptr);
        page = screen->inside()->widget();
    }
    void type(const QString &text)
    {
        search->field()->setText(text);
        settle();
    }
    // The reveal rows and stand-alone list rows shown on the page now.
    QSet<QWidget *> shownRows() const
    {
        QSet<QWidget *> rows;
        for (auto *r : page->findChildren<ListTileReveal *>())
            if (r->isVisibleTo(page))
                rows.insert(r);
        for (auto *t : page->findChildren<ListTile *>())
            if (t->isVisibleTo(page))
                rows.insert(t);
        return rows;
    }
    // Whether the row's labels or its help (made only when first opened) contain `text`.
    static bool mentions(QWidget *w, const QString &text)
    {
        if (auto *row = qobject_cast<ListTileReveal *>(w))
            if (row->revealText().contains(text, Qt::CaseInsensitive))
                return true;
        for (auto *label : w->findChildren<QLabel *>())
            if (label->text().contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    }

    std::unique_ptr<SettingScreen> screen;
    SettingSearch *search = nullptr;
    QWidget *page = nullptr;
};

TEST_F(SettingSearchTest, FiltersRowsAsTypedAndEnterGoesThroughMatches)
{
    open("en");
    const QSet<QWidget *> before = shownRows();
    type(QStringLiteral("RADIUS"));
    ASSERT_GE(search->matches().size(), 2u);
    for (const auto &m : search->matches()) {
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->isVisibleTo(page));
        EXPECT_TRUE(mentions(m, QStringLiteral("radius")));
    }
    // Rows that say nothing of a radius are gone; none that does is.
    int hidden = 0;
    for (QWidget *row : before) {
        if (!row->isVisibleTo(page)) {
            ++hidden;
            EXPECT_FALSE(mentions(row, QStringLiteral("radius")));
        }
    }
    EXPECT_GT(hidden, 0);

    // Enter steps through every match in page order and wraps around.
    const auto matches = search->matches();
    EXPECT_EQ(search->currentMatch(), matches.front().data());
    const auto inShapeCard = [&](QWidget *w) {
        return screen->inside()->componentsShapeCard()->isAncestorOf(w);
    };
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        QWidget *current = search->currentMatch();
        ASSERT_EQ(current, matches[i].data());
        // The first card's matches come first, each card's from top to bottom.
        if (previous) {
            EXPECT_FALSE(!inShapeCard(previous) && inShapeCard(current));
            if (inShapeCard(previous) == inShapeCard(current))
                EXPECT_GE(current->mapTo(page, QPoint()).y(), previous->mapTo(page, QPoint()).y());
        }
        previous = current;
        search->field()->setFocus();
        key(search->field(), Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(search->currentMatch(), matches.front().data());

    type(QString());
    EXPECT_EQ(shownRows(), before);
    EXPECT_TRUE(search->matches().empty());
}

TEST_F(SettingSearchTest, ArabicTextsAndNoMatch)
{
    open("ar");
    EXPECT_EQ(search->field()->placeholderText(), trKey("themeTools.searchPlaceholder"));
    // The contrast card's translated title finds it; the other cards go.
    type(QStringLiteral("تباين"));
    auto *contrast = page->findChild<TextContrastPanel *>();
    ASSERT_EQ(search->matches().size(), 1u);
    EXPECT_EQ(search->currentMatch(), contrast);
    EXPECT_TRUE(contrast->isVisibleTo(page));
    EXPECT_FALSE(screen->inside()->appBarCard()->isVisibleTo(page));
    EXPECT_FALSE(screen->inside()->componentsShapeCard()->isVisibleTo(page));

    type(QStringLiteral("لا شيء هنا"));
    EXPECT_TRUE(search->matches().empty());
    EXPECT_EQ(search->status()->text(), trKey("themeTools.searchNoMatch"));
    EXPECT_FALSE(contrast->isVisibleTo(page));

    type(QString());
    EXPECT_TRUE(contrast->isVisibleTo(page));
    EXPECT_TRUE(screen->inside()->appBarCard()->isVisibleTo(page));
}

TEST_F(SettingSearchTest, FindsARowByItsHelpBeforeTheHelpWasEverOpened)
{
    open("en");
    ListTileReveal *plainWhite = nullptr;
    for (auto *row : page->findChildren<ListTileReveal *>())
        if (row->titleText() == QStringLiteral("Plain white"))
            plainWhite = row;
    ASSERT_NE(plainWhite, nullptr);
    ASSERT_FALSE(plainWhite->isOpen());
    // Words only the row's help holds.
    type(QStringLiteral("other surfaces also become less blended"));
    ASSERT_FALSE(search->matches().empty());
    EXPECT_EQ(search->currentMatch(), plainWhite);
    EXPECT_TRUE(plainWhite->isVisibleTo(page));
    EXPECT_FALSE(plainWhite->isRevealShown()) << "found without opening its help";
}

} // namespace
