// The table kit: sorting a list source by any extractor (texts by code unit, numbers
// numerically, descending, a column that does not sort), paging (page count, the last page,
// the range text, rows per page keeping the first row in view), and the view: headings that
// sort and show the source's order, the empty text, sideways scrolling below the minimum width
// and the heading and row fills of the style.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/list_table_data_source.h"
#include "ui/widgets/table/material_table_delegate.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_paginator.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

namespace {

struct Item
{
    QString name;
    int count = 0;
    QString note;
};

class ItemSource : public ListTableDataSource<Item>
{
public:
    explicit ItemSource(QList<Item> rows)
        : ListTableDataSource<Item>(
            {
                {.column = {.label = QStringLiteral("Name")},
                 .text = [](const Item &i) { return i.name; },
                 .sortKey =
                     [](const Item &i) {
                         return TableSortKey(i.name);
                     }},
                {.column = {.label = QStringLiteral("Count"), .numeric = true},
                 .text = [](const Item &i) { return QString::number(i.count); },
                 .sortKey =
                     [](const Item &i) {
                         return TableSortKey(qint64(i.count));
                     }},
                {.column = {.label = QStringLiteral("Note")},
                 .text = [](const Item &i) { return i.note; },
                 .sortKey = {}},
            },
            std::move(rows))
    { }

    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < rowCount(); ++r)
            out << cellText(r, c);
        return out;
    }
};

QList<Item> mixedItems()
{
    return {{QStringLiteral("banana"), 10, QStringLiteral("z")},
            {QStringLiteral("Apple"), 9, QStringLiteral("y")},
            {QStringLiteral("apple"), 100, QStringLiteral("x")},
            {QStringLiteral("Banana"), 2, QStringLiteral("w")}};
}

QList<Item> numberedItems(int count)
{
    QList<Item> out;
    for (int i = 1; i <= count; ++i)
        out.append({QStringLiteral("row %1").arg(i), i, {}});
    return out;
}

class TableKitTest : public MaterialStyleTest
{
};

TEST_F(TableKitTest, SortColumnOrdersByTheColumnsValueType)
{
    struct Case
    {
        int column;
        bool ascending;
        QStringList names;
    };
    const Case cases[] = {
        // Texts by UTF-16 code unit: every upper-case name before every lower-case one.
        {0, true, {"Apple", "Banana", "apple", "banana"}},
        {0, false, {"banana", "apple", "Banana", "Apple"}},
        // Numbers numerically (as texts 10 and 100 would come before 2 and 9).
        {1, true, {"Banana", "Apple", "banana", "apple"}},
        {1, false, {"apple", "banana", "Apple", "Banana"}},
    };
    for (const Case &c : cases) {
        ItemSource source(mixedItems());
        QSignalSpy sorted(&source, &TableDataSource::sorted);
        EXPECT_TRUE(source.sortColumn(c.column, c.ascending));
        EXPECT_EQ(source.column(0), c.names) << c.column << c.ascending;
        EXPECT_EQ(source.sortedColumn(), c.column);
        EXPECT_EQ(source.sortedAscending(), c.ascending);
        EXPECT_EQ(sorted.count(), 1);
    }
}

TEST_F(TableKitTest, ColumnWithoutSortKeyLeavesTheRowsAlone)
{
    ItemSource source(mixedItems());
    EXPECT_FALSE(source.columns()[2].sortable);
    QSignalSpy reset(&source, &QAbstractItemModel::modelReset);
    EXPECT_FALSE(source.sortColumn(2, true));
    EXPECT_EQ(source.column(2), (QStringList {"z", "y", "x", "w"}));
    EXPECT_EQ(source.sortedColumn(), -1);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(TableKitTest, SortTakesAnyExtractor)
{
    // The extractor's own value type decides the order: here the length of the note plus name.
    ItemSource source(mixedItems());
    source.sort([](const Item &i) { return std::pair(i.name.size(), i.note); }, true);
    EXPECT_EQ(source.column(0), (QStringList {"apple", "Apple", "Banana", "banana"}));
}

TEST_F(TableKitTest, NumericCellsAndHeadingsAreEndAligned)
{
    ItemSource source(mixedItems());
    const auto alignment = [&](int column) {
        return Qt::Alignment(source.index(0, column).data(Qt::TextAlignmentRole).toInt())
            & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(1), Qt::AlignTrailing);
    EXPECT_EQ(alignment(0), Qt::AlignLeading);
    EXPECT_EQ(Qt::Alignment(source.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                  & Qt::AlignHorizontal_Mask,
              Qt::AlignTrailing);
}

TEST_F(TableKitTest, PagesOf57RowsEndWithSevenRows)
{
    ItemSource source(numberedItems(57));
    PaginatedTable table;
    table.setRowsPerPageOptions({5, 10, 20, 50});
    table.setRowsPerPage(10);
    table.setDataSource(&source);
    EXPECT_EQ(table.pageCount(), 6);
    EXPECT_EQ(table.view()->model()->rowCount(), 10);
    EXPECT_EQ(table.paginator()->rangeLabel()->text(), QStringLiteral("1–10 of 57"));
    EXPECT_FALSE(table.paginator()->previousButton()->isEnabled());

    table.paginator()->lastButton()->click();
    EXPECT_EQ(table.firstRowIndex(), 50);
    EXPECT_EQ(table.view()->model()->rowCount(), 7);
    EXPECT_EQ(table.view()->model()->index(6, 1).data().toString(), QStringLiteral("57"));
    EXPECT_EQ(table.paginator()->rangeLabel()->text(), QStringLiteral("51–57 of 57"));
    EXPECT_FALSE(table.paginator()->nextButton()->isEnabled());

    table.paginator()->previousButton()->click();
    EXPECT_EQ(table.view()->model()->index(0, 1).data().toString(), QStringLiteral("41"));
    table.paginator()->firstButton()->click();
    EXPECT_EQ(table.firstRowIndex(), 0);
}

TEST_F(TableKitTest, RowsPerPageChangeKeepsTheFirstRowInView)
{
    struct Case
    {
        int from; // first row shown before
        int fromSize;
        int toSize;
        int first; // first row shown after
    };
    const Case cases[]
        = {{20, 10, 50, 0}, {40, 10, 20, 40}, {20, 10, 5, 20}, {50, 10, 20, 40}, {45, 5, 10, 40}};
    for (const Case &c : cases) {
        ItemSource source(numberedItems(57));
        PaginatedTable table;
        table.setRowsPerPageOptions({5, 10, 20, 50});
        table.setRowsPerPage(c.fromSize);
        table.setDataSource(&source);
        while (table.firstRowIndex() < c.from)
            table.showNextPage();
        ASSERT_EQ(table.firstRowIndex(), c.from);
        QComboBox *box = table.paginator()->rowsPerPageBox();
        box->setCurrentIndex(box->findData(c.toSize));
        emit box->activated(box->currentIndex());
        EXPECT_EQ(table.rowsPerPage(), c.toSize);
        EXPECT_EQ(table.firstRowIndex(), c.first) << c.from << " " << c.toSize;
        EXPECT_LE(table.firstRowIndex(), c.from);
        EXPECT_GT(table.firstRowIndex() + c.toSize, c.from);
    }
}

TEST_F(TableKitTest, HeadingClicksSortAndTheArrowFollowsTheSource)
{
    ItemSource source(numberedItems(12));
    PaginatedTable table;
    table.setDataSource(&source);
    showOffscreen(&table, 700);
    QHeaderView *header = table.view()->horizontalHeader();
    const auto clickHeading = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        click(header->viewport(), at);
    };
    clickHeading(1);
    EXPECT_EQ(source.sortedColumn(), 1);
    EXPECT_TRUE(source.sortedAscending());
    clickHeading(1);
    EXPECT_FALSE(source.sortedAscending());
    EXPECT_EQ(table.view()->model()->index(0, 1).data().toString(), QStringLiteral("12"));
    // A column that does not sort leaves rows and arrow as they were.
    clickHeading(2);
    EXPECT_EQ(source.sortedColumn(), 1);
    EXPECT_EQ(table.view()->model()->index(0, 1).data().toString(), QStringLiteral("12"));
    // Another column starts ascending.
    clickHeading(0);
    EXPECT_EQ(source.sortedColumn(), 0);
    EXPECT_TRUE(source.sortedAscending());
}

TEST_F(TableKitTest, EmptyTableSaysSoAndNarrowTablesScrollSideways)
{
    ItemSource empty({});
    MaterialTableView view({.minimumWidth = 600});
    view.setModel(&empty);
    showOffscreen(&view, 400);
    view.resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.showsEmptyText());
    EXPECT_GE(view.horizontalHeader()->length(), 600);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);

    ItemSource rows(mixedItems());
    view.setModel(&rows);
    view.resize(900, 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.showsEmptyText());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(view.horizontalHeader()->length(), view.viewport()->width() - 2);
}

TEST_F(TableKitTest, HeadingAndRowFillsFollowTheStyleAndTheTheme)
{
    struct Case
    {
        TableStyle style;
        bool headingFilled;
        bool secondRowFilled;
    };
    const Case cases[] = {
        {{}, true, false},
        {{.striped = true}, true, true},
        {{.headingFilled = false}, false, false},
    };
    for (bool dark : {false, true}) {
        install(dark);
        const QColor container = Theme::current().colorScheme.primaryContainer().toQColor();
        for (const Case &c : cases) {
            ItemSource source(mixedItems());
            MaterialTableView view(c.style);
            view.setModel(&source);
            showOffscreen(&view, 700);
            view.resize(700, 300);
            const QImage image = render(&view);
            const QPoint heading(view.width() - 4, c.style.headingRowHeight / 2);
            EXPECT_EQ(image.pixelColor(heading) == container, c.headingFilled) << dark;
            const int y0 = c.style.headingRowHeight + c.style.dataRowHeight / 2;
            const QPoint first(view.width() - 4, y0);
            const QPoint second(view.width() - 4, y0 + c.style.dataRowHeight);
            EXPECT_EQ(image.pixelColor(first) != image.pixelColor(second), c.secondRowFilled)
                << dark;
        }
    }
}

} // namespace
