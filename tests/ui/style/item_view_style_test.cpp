// Item views, their headers and tab bars take their colours from the installed theme: the
// selected row on the secondary container, header sections on a surface container, the selected
// tab marked by the tab bar theme's indicator.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>

namespace {

// The parameter is dark mode: false runs the light theme and true the dark, named "light" and
// "dark" by the instantiation below.
class ItemViewStyleTest : public MaterialStyleTest, public ::testing::WithParamInterface<bool>
{
};

// Colour of the pixel at `pos`, ignoring alpha.
QRgb at(const QImage &image, QPoint pos)
{
    // Alpha is forced to 255 so the pixel compares with a scheme colour that is also forced
    // opaque.
    return image.pixel(pos) | 0xFF000000u;
}

TEST_P(ItemViewStyleTest, SelectedRowAndHeaderFollowTheScheme)
{
    const bool dark = GetParam();
    // The theme goes in before the table exists, so the table is built and polished under the
    // theme being tested.
    install(dark);
    const quillary::ThemeData &theme = Theme::current();
    QTableWidget table(3, 2);
    table.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    for (int row = 0; row < 3; ++row)
        table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("x")));
    table.setShowGrid(false);
    showOffscreen(&table, 320);
    // showOffscreen sized the table from its hint; this fixes a known size before selecting and
    // painting.
    table.resize(320, 200);
    table.selectRow(1);
    // Advances 50 ms on the manual clock so any selection animation has moved before the render.
    settle(50);
    const QImage image = render(&table);

    const QRect cell = table.visualRect(table.model()->index(1, 1));
    // A third of a cell width right of the centre of a column-1 cell, which holds no item, so no
    // text covers the point; mapped from viewport to table coordinates because the render is of
    // the whole table.
    const QPoint inCell
        = table.viewport()->mapTo(&table, cell.center() + QPoint(cell.width() / 3, 0));
    EXPECT_EQ(at(image, inCell), theme.colorScheme.secondaryContainer().argb | 0xFF000000u);
    const QRect other = table.visualRect(table.model()->index(2, 1));
    const QPoint inOther
        = table.viewport()->mapTo(&table, other.center() + QPoint(other.width() / 3, 0));
    // Row 2 is not selected, so the same point there must not show the selection colour.
    EXPECT_NE(at(image, inOther), theme.colorScheme.secondaryContainer().argb | 0xFF000000u);

    QHeaderView *header = table.horizontalHeader();
    // Six pixels inside the first section's right edge and four below the header's top: within the
    // section's background.
    const QPoint inHeader = header->mapTo(&table, QPoint(header->sectionSize(0) - 6, 4));
    EXPECT_EQ(at(image, inHeader), theme.colorScheme.surfaceContainer().argb | 0xFF000000u);
}

TEST_P(ItemViewStyleTest, SelectedTabCarriesTheIndicator)
{
    install(GetParam());
    const quillary::TabBarThemeData &t = Theme::current().tabBarTheme;
    QTabBar bar;
    // Without the base line, the bottom pixel under each tab comes from the tab's own painting.
    bar.setDrawBase(false);
    bar.addTab(QStringLiteral("First"));
    bar.addTab(QStringLiteral("Second"));
    showOffscreen(&bar, 300);
    const QImage image = render(&bar);
    const QRect first = bar.tabRect(0);
    const QRect second = bar.tabRect(1);
    const QRgb indicator = t.indicatorColor.argb | 0xFF000000u;
    // The current tab shows the indicator colour at its bottom row under its centre; the second
    // tab does not until it becomes current.
    EXPECT_EQ(at(image, QPoint(first.center().x(), first.bottom())), indicator);
    EXPECT_NE(at(image, QPoint(second.center().x(), second.bottom())), indicator);
    // Changing the current tab must move the indicator, checked on a fresh render.
    bar.setCurrentIndex(1);
    const QImage moved = render(&bar);
    EXPECT_EQ(at(moved, QPoint(second.center().x(), second.bottom())), indicator);
}

INSTANTIATE_TEST_SUITE_P(Modes, ItemViewStyleTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
