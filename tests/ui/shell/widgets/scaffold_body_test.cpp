// The frame's body lies under the top bar: a translucent bar shows the page scrolling beneath
// it, while the page's content starts clear of the bar at rest.

#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "theme/theme_controller.h"
#include "ui/shell/body_top_inset.h"
#include "ui/shell/menu/main_menu_tree.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/shell/scaffold_top_bar.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

namespace {

// A page of one tall red block in a scroll area, as content pages scroll their cards.
class RedPage : public QWidget
{
public:
    RedPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        block = new QWidget(content);
        block->setAutoFillBackground(true);
        QPalette p = block->palette();
        p.setColor(QPalette::Window, Qt::red);
        block->setPalette(p);
        block->setFixedHeight(3000);
        column->addWidget(block);
        area->setWidget(content);
        layout->addWidget(area);
    }
    QScrollArea *area;
    QWidget *block;
};

class ScaffoldBody : public ShellWidgetTest
{
protected:
    void open(QWidget *body)
    {
        ResponsiveScaffold::Options options;
        options.title = QStringLiteral("Quillary");
        options.menuTitle = QStringLiteral("Quillary");
        options.menuHeader = [] {
            return new QWidget;
        };
        options.menuItems = mainMenuTree();
        scaffold = std::make_unique<ResponsiveScaffold>(std::move(options));
        scaffold->setBody(body);
        showWindow(scaffold.get(), QSize(1300, 800));
        scaffold->ownerRebuilt(QSize(1300, 800), 66);
        settle(400);
    }
    // The colour at the middle of the bar's empty stretch.
    QColor underBar()
    {
        const QImage image = scaffold->grab().toImage();
        const QWidget *bar = scaffold->topBar();
        const QPoint at = bar->mapTo(scaffold.get(), QPoint(bar->width() / 2, bar->height() / 2));
        return image.pixelColor(at * image.devicePixelRatio());
    }

    std::unique_ptr<ResponsiveScaffold> scaffold;
};

TEST_F(ScaffoldBody, BodyReachesUnderTheTopBarAndStartsItsContentBelowIt)
{
    auto *page = new RedPage;
    open(page);
    const QWidget *bar = scaffold->topBar();
    ASSERT_GT(bar->height(), 0);
    // The body fills the page frame from its top edge to its bottom edge, under the bar.
    EXPECT_EQ(page->geometry().top(), bar->geometry().top());
    EXPECT_EQ(page->height(), page->parentWidget()->height());
    // At rest the content starts below the bar...
    EXPECT_EQ(scaffold->bodyInset()->target(), page->area->widget());
    EXPECT_EQ(page->block->mapTo(scaffold.get(), QPoint(0, 0)).y(),
              bar->mapTo(scaffold.get(), QPoint(0, bar->height())).y());
    // ...and scrolls on underneath it.
    page->area->verticalScrollBar()->setValue(400);
    EXPECT_LT(page->block->mapTo(scaffold.get(), QPoint(0, 0)).y(), 0);
}

TEST_F(ScaffoldBody, TranslucentBarShowsThePageUnderIt)
{
    auto *page = new RedPage;
    open(page);
    page->area->verticalScrollBar()->setValue(400);
    const QColor opaque = underBar();
    const QColor barColor = Theme::current().appBarTheme.backgroundColor.toQColor();
    EXPECT_EQ(opaque.rgb(), barColor.rgb()) << "an opaque bar hides the page";

    controller().setAppBarOpacityLight(0.5);
    installTheme(false);
    settle(0);
    const QColor half = Theme::current().appBarTheme.backgroundColor.toQColor();
    ASSERT_LT(half.alpha(), 255);
    // Half the bar's colour over the red page.
    const QColor seen = underBar();
    const double a = half.alphaF();
    EXPECT_NEAR(seen.red(), half.red() * a + 255 * (1 - a), 3);
    EXPECT_NEAR(seen.green(), half.green() * a, 3);
    EXPECT_NEAR(seen.blue(), half.blue() * a, 3);
}

TEST_F(ScaffoldBody, PageWithoutScrollAreaStartsBelowTheBar)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *first = new QWidget(page);
    layout->addWidget(first);
    open(page);
    EXPECT_EQ(scaffold->bodyInset()->target(), page);
    EXPECT_EQ(first->mapTo(scaffold.get(), QPoint(0, 0)).y(), scaffold->topBar()->height());
}

} // namespace
