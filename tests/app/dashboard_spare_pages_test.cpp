// The dashboard frame destroys the content pages a user leaves and builds fresh spares of them
// while idle: a page opened again is a page nobody has touched (scrolled to the top, the frame's
// top inset already given), and shows the language, theme and window width chosen while it was
// hidden.

#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "tests/app/dashboard_app_fixture.h"
#include "theme/theme_controller.h"
#include "ui/shell/body_top_inset.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/style/theme.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vessa/vessa.h>

namespace {
// Reuses the shared fixture and only adds restoring English, done before the window and services
// are torn down.
class DashboardSparePages : public DashboardAppFixture
{
protected:
    void TearDown() override
    {
        Localization::instance().setLocale({"en", {}, {}});
        DashboardAppFixture::TearDown();
    }

    // Null when the top page is not a DashboardScreen.
    DashboardScreen *frame() const
    {
        return dynamic_cast<DashboardScreen *>(root->outlet()->currentPage());
    }

    // Event-loop passes of an idle user (the frame builds its spares).
    static void idle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // Posted deferred deletions are delivered explicitly, so a page the frame discarded is
        // really gone before a test checks its QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Navigates, then lets the frame idle so spares get built and discarded pages get freed.
    // Returns the visible content page.
    QWidget *open(const QString &path)
    {
        serviceLocator.get<AppRouter>().navigateToPath(path);
        idle();
        return frame() ? frame()->outlet()->currentPage() : nullptr;
    }

    // The spares the frame's outlet holds now (its hidden pages).
    QList<QPointer<QWidget>> spares() const
    {
        // Only direct children of the outlet count, so hidden widgets nested inside a page are not
        // taken for spares.
        QList<QPointer<QWidget>> hidden;
        for (QWidget *page :
             frame()->outlet()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // isHidden reflects an explicit hide, so it separates spares from the shown page
            // regardless of ancestors.
            if (page->isHidden())
                hidden << page;
        }
        return hidden;
    }

    static bool showsText(const QWidget *page, const QString &text)
    {
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisibleTo(page) && label->text() == text)
                return true;
        }
        return false;
    }

    static QScrollBar *pageScroll(const QWidget *page)
    {
        for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
            // A range above 200 guarantees that setting 200 is not clamped.
            if (area->verticalScrollBar()->maximum() > 200)
                return area->verticalScrollBar();
        }
        return nullptr;
    }
};
} // namespace

TEST_F(DashboardSparePages, APageOpenedAgainIsAnUntouchedSpareAtTheTopWithTheInsetGiven)
{
    const QString path = QStringLiteral("/dashboard/charts-route");
    QPointer<QWidget> charts = open(path);
    ASSERT_NE(charts, nullptr);
    // The outlet's name for the charts page is its last page name. It is looked for among the
    // spare names once the page has been left.
    const QString name = frame()->outlet()->pageNames().constLast();
    BodyTopInset *inset = frame()->scaffold()->bodyInset();
    ASSERT_NE(inset->target(), nullptr);
    // The top margin the inset gives its target on the shown page, kept to compare against the
    // spare.
    const int insetTop = inset->target()->contentsMargins().top();
    QScrollBar *scroll = pageScroll(charts);
    ASSERT_NE(scroll, nullptr);
    scroll->setValue(200);

    open("/dashboard");
    // Leaving the page destroyed it, and the idle passes freed it.
    EXPECT_TRUE(charts.isNull());
    ASSERT_TRUE(frame()->outlet()->sparePageNames().contains(name));
    // A snapshot of the spares before returning, used to show that the reopened page is one of
    // them and not a new build.
    const QList<QPointer<QWidget>> before = spares();

    // The test navigates without idling, so the margins are read before any event-loop pass.
    serviceLocator.get<AppRouter>().navigateToPath(path);
    QWidget *again = frame()->outlet()->currentPage();
    // Shown before any event-loop pass: the inset is already on the widget that takes it.
    QHash<QWidget *, int> tops;
    // Records each descendant's top margin at this instant. After idling, the inset's target must
    // already have had insetTop here, not gained it later.
    for (QWidget *w : again->findChildren<QWidget *>())
        tops.insert(w, w->contentsMargins().top());
    idle();
    EXPECT_TRUE(before.contains(again));
    ASSERT_EQ(frame()->outlet()->currentPage(), again);
    ASSERT_NE(inset->target(), nullptr);
    EXPECT_TRUE(again->isAncestorOf(inset->target()));
    EXPECT_EQ(inset->target()->contentsMargins().top(), insetTop);
    EXPECT_EQ(tops.value(inset->target(), -1), insetTop);
    ASSERT_NE(pageScroll(again), nullptr);
    // The old page was scrolled to 200, while the spare starts at 0.
    EXPECT_EQ(pageScroll(again)->value(), 0);
}

TEST_F(DashboardSparePages, ASpareShowsTheLanguageThemeAndWidthChosenWhileItWasHidden)
{
    const QString path = QStringLiteral("/dashboard/add-product-route");
    ASSERT_NE(open(path), nullptr);
    const QString english = trKey("menu.addProduct");
    open("/dashboard");
    // Spares taken right after leaving the page, while English was still the language.
    const QList<QPointer<QWidget>> hidden = spares();
    ASSERT_FALSE(hidden.isEmpty());
    QWidget *spare = hidden.constFirst();
    ASSERT_TRUE(showsText(spare, english));

    Localization::instance().setLocale({"es", {}, {}});
    serviceLocator.get<ThemeController>().setThemeMode(quillary::ThemeMode::dark);
    root->resize(700, 800);
    QCoreApplication::processEvents();
    DashboardScreen *dashboard = frame();
    ASSERT_NE(dashboard, nullptr);

    QWidget *page = open(path);
    // The opened page is one of those earlier spares, so the checks below show a hidden spare
    // updated to the new language, theme and width.
    ASSERT_TRUE(hidden.contains(page));
    const QString spanish = trKey("menu.addProduct");
    EXPECT_NE(spanish, english);
    EXPECT_TRUE(showsText(page, spanish));
    EXPECT_FALSE(showsText(page, english));
    EXPECT_LT(dashboard->outlet()->width(), 700);
    EXPECT_EQ(page->width(), dashboard->outlet()->width());
    const QColor window = QColor(Theme::current().scaffoldBackgroundColor);
    EXPECT_LT(window.lightness(), 128);
    EXPECT_EQ(page->palette().color(QPalette::Window), window);
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        EXPECT_EQ(label->palette().color(QPalette::Window), window) << label->text().toStdString();
    }
}
