/*
 * Checks the responsive helpers at their breakpoints. PagePadding steps at set window widths,
 * AppResponsive swaps between its two widgets at 1100 pixels, ResponsiveTwoWidgets rebuilds its
 * content only when the row/column choice flips, and RowOrColumn and RowOrColumnMultiChild lay
 * their children out side by side or stacked.
 */
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/widgets/responsive/app_responsive.h"
#include "ui/widgets/responsive/page_padding.h"
#include "ui/widgets/responsive/responsive_two_widgets.h"
#include "ui/widgets/responsive/row_or_column.h"
#include "ui/widgets/responsive/row_or_column_multi_child.h"

#include <QCoreApplication>
#include <QLabel>
#include <memory>

namespace {

class ResponsiveWidgets : public ShellWidgetTest
{
};

TEST_F(ResponsiveWidgets, PagePaddingStepsAtTheWindowWidths)
{
    const struct
    {
        int width;
        int padding;
    } cases[] = {{599, 8}, {600, 12}, {1699, 12}, {1700, 18}, {2799, 18}, {2800, 24}};
    for (const auto &c : cases) {
        QWidget window;
        window.resize(c.width, 400);
        // The window is never shown: PagePadding::of must read the width from the child's
        // top-level window as it is resized.
        auto *child = new QWidget(&window);
        EXPECT_EQ(PagePadding::of(child), c.padding) << "window " << c.width;
    }
}

TEST_F(ResponsiveWidgets, AppResponsiveSwitchesAtElevenHundredWindowPixels)
{
    QWidget window;
    auto *mobile = new QLabel(QStringLiteral("mobile"));
    auto *desktop = new QLabel(QStringLiteral("desktop"));
    auto *responsive = new AppResponsive(mobile, desktop, &window);
    // At exactly 1100 pixels the desktop widget is chosen, and 1099 switches to mobile.
    showWindow(&window, QSize(1100, 700));
    EXPECT_EQ(responsive->current(), desktop);
    EXPECT_TRUE(AppResponsive::isDesktop(responsive));
    resizeWindow(&window, QSize(1099, 700));
    EXPECT_EQ(responsive->current(), mobile);
    EXPECT_FALSE(AppResponsive::isDesktop(responsive));
    resizeWindow(&window, QSize(1400, 700));
    EXPECT_EQ(responsive->current(), desktop);
}

TEST_F(ResponsiveWidgets, TwoWidgetsBuildTheRowFromExactlyTheBreakpoint)
{
    // This records the isRow argument of each build, so the test can tell how many rebuilds
    // happened and in what order.
    QList<bool> builds;
    ResponsiveTwoWidgets two([&](bool isRow) {
        builds << isRow;
        return new RowOrColumn(new QLabel(QStringLiteral("a")), new QLabel(QStringLiteral("b")),
                               isRow);
    });
    showWindow(&two, QSize(550, 200));
    EXPECT_TRUE(two.isRow());
    resizeWindow(&two, QSize(549, 200));
    EXPECT_FALSE(two.isRow());
    EXPECT_FALSE(static_cast<RowOrColumn *>(two.content())->isRow());
    resizeWindow(&two, QSize(548, 200));
    // Built again only when the arrangement flips.
    EXPECT_EQ(builds, (QList<bool> {false, true, false}));
}

TEST_F(ResponsiveWidgets, RowOrColumnGivesEqualHalvesInARowAndStacksOtherwise)
{
    auto *wide = new QLabel(QStringLiteral("a much longer text on the first child"));
    auto *narrow = new QLabel(QStringLiteral("b"));
    RowOrColumn row(wide, narrow, true);
    showWindow(&row, QSize(600, 200));
    // In a row both halves get equal widths even though the first label's text is much longer.
    EXPECT_EQ(wide->width(), narrow->width());
    EXPECT_EQ(wide->y(), narrow->y());
    row.setRow(false);
    QCoreApplication::processEvents();
    // The layout is activated so the stacked geometry is applied before the y positions are
    // compared.
    row.layout()->activate();
    EXPECT_GT(narrow->y(), wide->y());
}

TEST_F(ResponsiveWidgets, RowOrColumnMultiChildKeepsSizesAndAlignsAtTheStart)
{
    auto *a = new QLabel(QStringLiteral("first"));
    auto *b = new QLabel(QStringLiteral("second child"));
    RowOrColumnMultiChild column({a, b}, false);
    showWindow(&column, QSize(500, 200));
    EXPECT_EQ(a->x(), 0);
    // In a column a child keeps its own width instead of stretching to 500, and it starts at x =
    // 0.
    EXPECT_LT(a->width(), 500);
    EXPECT_GT(b->y(), a->y());
    column.setRow(true);
    column.layout()->activate();
    EXPECT_EQ(a->y(), b->y());
    EXPECT_GT(b->x(), a->x());
}

} // namespace
