// The table kit: sorting a list source by any extractor (texts by code unit, numbers
// numerically, descending, a column that does not sort), paging (page count, the last page,
// the range text, rows per page keeping the first row in view), and the view: headings that
// sort and show the source's order, the empty text, sideways scrolling below the minimum width
// and the heading and row fills of the style.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/list_table_data_source.h"
#include "ui/widgets/table/material_table_delegate.h"
#include "ui/widgets/table/material_table_header.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_paginator.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

namespace {

// One row of the test sources: name and count fill the Name and Count columns, and note fills
// Note, the one column that never sorts.
struct Item
{
    QString name;
    int count = 0;
    QString note;
};

// Three columns over Item rows: Name sorts by its text, Count is marked numeric and sorts by a
// number, and Note has an empty sort key, so the source reports it as not sortable and sortColumn
// refuses it.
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
                         // A text key orders by UTF-16 code unit, so every upper-case initial
                         // sorts before every lower-case one, as the first cases of
                         // SortColumnOrdersByTheColumnsValueType expect.
                         return TableSortKey(i.name);
                     }},
                {.column = {.label = QStringLiteral("Count"), .numeric = true},
                 .text = [](const Item &i) { return QString::number(i.count); },
                 .sortKey =
                     [](const Item &i) {
                         // Widening the count to qint64 picks the numeric key, so 9 comes before
                         // 10 and 100 rather than after them.
                         return TableSortKey(qint64(i.count));
                     }},
                {.column = {.label = QStringLiteral("Note")},
                 .text = [](const Item &i) { return i.note; },
                 .sortKey = {}},
            },
            std::move(rows))
    { }

    // Reads column c row by row in the source's current order, so after a sort it shows the order
    // the rows took, not the order they were given in.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < rowCount(); ++r)
            out << cellText(r, c);
        return out;
    }
};

// The names differ only in case, and the counts 10, 9, 100, 2 order differently as texts ("10" <
// "100" < "2" < "9") than as numbers. The notes run z to w, so an unsorted Note column still shows
// the insertion order.
QList<Item> mixedItems()
{
    return {{QStringLiteral("banana"), 10, QStringLiteral("z")},
            {QStringLiteral("Apple"), 9, QStringLiteral("y")},
            {QStringLiteral("apple"), 100, QStringLiteral("x")},
            {QStringLiteral("Banana"), 2, QStringLiteral("w")}};
}

// Rows "row 1" to "row count" with a count equal to their 1-based position, so the Count text of a
// cell tells which source row it is; a count of 0 gives an empty list.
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

// Ascending by Count reads Banana 2, Apple 9, banana 10, apple 100; descending reverses that.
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
    // A fresh source for each case, so every sort starts from the insertion order and the sorted
    // signal is counted from zero.
    for (const Case &c : cases) {
        ItemSource source(mixedItems());
        QSignalSpy sorted(&source, &TableDataSource::sorted);
        EXPECT_TRUE(source.sortColumn(c.column, c.ascending));
        EXPECT_EQ(source.column(0), c.names) << c.column << c.ascending;
        EXPECT_EQ(source.sortedColumn(), c.column);
        EXPECT_EQ(source.sortedAscending(), c.ascending);
        // Each accepted sortColumn call emits sorted once.
        EXPECT_EQ(sorted.count(), 1);
    }
}

// Asking to sort a column without a key returns false, leaves the rows in insertion order, keeps
// sortedColumn at -1 and raises no model reset.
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
    // Pairs compare by name length first, then by note: apple and Apple both have length 5 and
    // their notes x < y put apple first; Banana and banana both have length 6 and w < z put Banana
    // first.
    source.sort([](const Item &i) { return std::pair(i.name.size(), i.note); }, true);
    EXPECT_EQ(source.column(0), (QStringList {"apple", "Apple", "Banana", "banana"}));
}

TEST_F(TableKitTest, NumericCellsAndHeadingsAreEndAligned)
{
    ItemSource source(mixedItems());
    const auto alignment = [&](int column) {
        // Only the horizontal bits of the alignment role are compared, so any vertical flag the
        // source adds does not matter.
        return Qt::Alignment(source.index(0, column).data(Qt::TextAlignmentRole).toInt())
            & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(1), Qt::AlignTrailing);
    EXPECT_EQ(alignment(0), Qt::AlignLeading);
    EXPECT_EQ(Qt::Alignment(source.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                  & Qt::AlignHorizontal_Mask,
              Qt::AlignTrailing);
}

// 57 rows at 10 a page make ceil(57 / 10) = 6 pages; the last starts at row 50 and holds the
// remaining 7, the last of which has the count 57.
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

    // Going back from the last page lands on first row 40, whose count is 41.
    table.paginator()->previousButton()->click();
    EXPECT_EQ(table.view()->model()->index(0, 1).data().toString(), QStringLiteral("41"));
    table.paginator()->firstButton()->click();
    EXPECT_EQ(table.firstRowIndex(), 0);
}

// In every case the new first row is the old one rounded down to a multiple of the new size: 50 at
// 20 a page gives 40, 45 at 10 gives 40, and 20 at 50 gives 0.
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
        // Each start row is a multiple of the starting page size, so stepping a page at a time
        // from 0 lands exactly on it, as the assertion below checks.
        while (table.firstRowIndex() < c.from)
            table.showNextPage();
        ASSERT_EQ(table.firstRowIndex(), c.from);
        QComboBox *box = table.paginator()->rowsPerPageBox();
        // The size is found by item data, not by position; setCurrentIndex does not emit
        // activated, so the test emits it itself, as a choice by the user would.
        box->setCurrentIndex(box->findData(c.toSize));
        emit box->activated(box->currentIndex());
        EXPECT_EQ(table.rowsPerPage(), c.toSize);
        EXPECT_EQ(table.firstRowIndex(), c.first) << c.from << " " << c.toSize;
        // Whatever the sizes, the row that was first stays on the new page: first <= from < first
        // + size.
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
    // Clicks at the middle of the section, in header viewport coordinates, so the click hits that
    // heading even after the columns have been resized.
    const auto clickHeading = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        click(header->viewport(), at);
    };
    // The first click on a column sorts it ascending and a second click flips it; with 12 numbered
    // rows, descending puts 12 at the top.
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
    // An empty source still shows its empty text. The minimum width of 600 is wider than the 400
    // view, so the header stretches to 600 and the view scrolls sideways.
    ItemSource empty({});
    MaterialTableView view({.minimumWidth = 600});
    view.setModel(&empty);
    showOffscreen(&view, 400);
    view.resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.showsEmptyText());
    EXPECT_GE(view.horizontalHeader()->length(), 600);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);

    // Once the view is wider than the minimum, the scroll bar disappears and the header fills the
    // viewport to within two pixels.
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
    // The default style fills the heading with the primary container colour and leaves the rows
    // plain; striped makes the second row differ from the first; headingFilled false drops the
    // heading fill.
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
            // Samples are taken four pixels in from the right edge, at the vertical middle of the
            // heading and of the first two data rows, with the rows placed from the style's own
            // heights.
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

// The heading colour at both outermost pixels must match the colour near the middle, so its fill,
// or lack of fill, spans the whole width in both directions.
TEST_F(TableKitTest, HeadingRowReachesBothEdgesInEitherDirection)
{
    install();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (bool filled : {true, false}) {
            ItemSource source(mixedItems());
            MaterialTableView view({.headingFilled = filled});
            view.setLayoutDirection(direction);
            view.setModel(&source);
            showOffscreen(&view, 700);
            view.resize(700, 300);
            QCoreApplication::processEvents();
            const QImage image = render(&view);
            const int y = view.tableStyle().headingRowHeight / 2;
            const QColor middle = image.pixelColor(view.width() / 2 + 40, y);
            EXPECT_EQ(image.pixelColor(0, y), middle) << direction << filled;
            EXPECT_EQ(image.pixelColor(view.width() - 1, y), middle) << direction << filled;
        }
    }
}

// The height is the heading, four rows and two pixels for the one-pixel frame at the top and
// bottom, so nothing should be left to scroll.
TEST_F(TableKitTest, BorderedTableOfItsRowsHeightDoesNotScroll)
{
    install();
    ItemSource source(mixedItems());
    const TableStyle style {.bordered = true};
    MaterialTableView view(style);
    view.setModel(&source);
    showOffscreen(&view, 700);
    // The one-pixel border around the table and the heading and four rows.
    view.resize(700, style.headingRowHeight + 4 * style.dataRowHeight + 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.frameWidth(), 1);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

// At 300 pixels the paginator cannot show everything. Its labels must still be at least as wide as
// their size hints, so no text is cut, and the range label and last-page button must lie inside
// the paginator.
TEST_F(TableKitTest, NarrowPaginatorKeepsItsTextsWholeAndShowsThePageButtons)
{
    install();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ItemSource source(numberedItems(57));
        PaginatedTable table;
        table.setLayoutDirection(direction);
        table.setRowsPerPageOptions({5, 10, 20, 50});
        table.setDataSource(&source);
        showOffscreen(&table, 300);
        table.resize(300, 400);
        QCoreApplication::processEvents();
        TablePaginator *paginator = table.paginator();
        QLabel *caption = nullptr;
        // The caption has no accessor, so it is found among the paginator's labels by its text.
        for (QLabel *label : paginator->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("Rows per page:"))
                caption = label;
        }
        ASSERT_NE(caption, nullptr);
        for (QLabel *label : {paginator->rangeLabel(), caption})
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        // The end of the row, with the range and the page buttons, is the part in view.
        for (QWidget *shown : {static_cast<QWidget *>(paginator->rangeLabel()),
                               static_cast<QWidget *>(paginator->lastButton())}) {
            const QRect inPaginator(shown->mapTo(paginator, QPoint(0, 0)), shown->size());
            EXPECT_TRUE(paginator->rect().contains(inPaginator)) << direction;
        }
    }
}

// The short name fits the 300-wide table and gets no tooltip; the long one is cut, and its tooltip
// carries the whole text.
TEST_F(TableKitTest, ACellTooNarrowForItsTextShowsItWholeInATooltip)
{
    install();
    QList<Item> items {{QStringLiteral("short"), 1, {}},
                       {QStringLiteral("a.rather.long.address@somewhere.example"), 2, {}}};
    ItemSource source(items);
    MaterialTableView view({.minimumWidth = 300});
    view.setModel(&source);
    showOffscreen(&view, 300);
    view.resize(300, 200);
    QCoreApplication::processEvents();
    for (int row : {0, 1}) {
        // Hiding any tooltip first means QToolTip::text reflects only what this help event showed.
        QToolTip::hideText();
        const QPoint at = view.visualRect(source.index(row, 0)).center();
        // A ToolTip help event at the cell centre, sent straight to the viewport, stands in for
        // the mouse resting there.
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), row == 1 ? items[1].name : QString()) << row;
    }
    QToolTip::hideText();
}

// The height fits the heading and four rows exactly, so any horizontal scroll bar taking room from
// them would force vertical scrolling; the vertical maximum of 0 shows it does not.
TEST_F(TableKitTest, NarrowTableScrollsSidewaysWithoutTakingHeightFromItsRows)
{
    install();
    ItemSource source(mixedItems());
    const TableStyle style {.minimumWidth = 800};
    MaterialTableView view(style);
    view.setModel(&source);
    showOffscreen(&view, 300);
    // A box of exactly the heading and the four rows.
    view.resize(300, style.headingRowHeight + 4 * style.dataRowHeight);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    QScrollBar *sideways = nullptr;
    // The horizontal bar the user sees is found among all the view's scroll-bar children by
    // orientation and visibility.
    for (QScrollBar *bar : view.findChildren<QScrollBar *>()) {
        if (bar->orientation() == Qt::Horizontal && bar->isVisible())
            sideways = bar;
    }
    ASSERT_NE(sideways, nullptr);
    // Its bottom must line up with the viewport's bottom.
    EXPECT_EQ(sideways->geometry().bottom(), view.viewport()->geometry().bottom());
    // Dragging that bar to its end must move the view's own horizontal scroll bar to its maximum
    // too, so the two stay in step.
    sideways->setValue(sideways->maximum());
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum());
}

// Two fixed 360-pixel columns take most of the 800-pixel minimum, leaving the ID and Edit columns
// squeezed; each must still fit its heading text inside the compact insets, while Name keeps
// exactly its fixed width.
TEST_F(TableKitTest, SqueezedColumnsStillShowTheirHeadings)
{
    install();
    using Row = Item;
    ListTableDataSource<Item> source(
        {
            {.column = {.label = QStringLiteral("ID")},
             .text = [](const Row &r) { return QString::number(r.count); },
             .sortKey = {}},
            {.column = {.label = QStringLiteral("Name"), .fixedWidth = 360},
             .text = [](const Row &r) { return r.name; },
             .sortKey = {}},
            {.column = {.label = QStringLiteral("Note"), .fixedWidth = 360},
             .text = [](const Row &r) { return r.note; },
             .sortKey = {}},
            {.column = {.label = QStringLiteral("Edit")},
             .text = [](const Row &) { return QString(); },
             .sortKey = {}},
        },
        mixedItems());
    MaterialTableView view({.minimumWidth = 800});
    view.setModel(&source);
    showOffscreen(&view, 400);
    // contentRect is a member of MaterialTableHeader, so the view's header is cast to that type to
    // call it.
    auto *header = static_cast<MaterialTableHeader *>(view.horizontalHeader());
    const int compact = TableMetrics::kCompactHeadingPadding;
    for (int column : {0, 3}) {
        const int text
            = QFontMetrics(MaterialTableHeader::headingFont())
                  .horizontalAdvance(
                      source.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const int size = header->sectionSize(column);
        EXPECT_GE(size, text + 2 * compact) << column;
        // The whole heading lies between insets cut no further than the compact ones.
        const QRect content = header->contentRect(column, QRect(0, 0, size, 56));
        EXPECT_GE(content.width(), text) << column;
        EXPECT_GE(content.left(), compact) << column;
        EXPECT_LE(content.right(), size - 1 - compact) << column;
    }
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 360);
}

// Share is the width left to the flexible column. With text + 32 both 16-pixel insets fit; each
// pixel less comes off the start inset, down to the compact inset at both ends; one pixel below
// that, the section stops shrinking and the table scrolls.
TEST_F(TableKitTest, AHeadingGivesUpItsInsetsBeforeTheTableScrolls)
{
    // A fixed column and a flexible last one whose heading has 16 at either end; the table is
    // exactly as wide as the fixed column and the share given.
    install();
    constexpr int kFixed = 300;
    ListTableDataSource<Item> source(
        {
            {.column = {.label = QStringLiteral("Name"), .fixedWidth = kFixed},
             .text = [](const Item &i) { return i.name; },
             .sortKey = {}},
            {.column = {.label = QStringLiteral("Action")},
             .text = [](const Item &) { return QString(); },
             .sortKey = {}},
        },
        mixedItems());
    const int text = QFontMetrics(MaterialTableHeader::headingFont())
                         .horizontalAdvance(QStringLiteral("Action"));
    const int compact = TableMetrics::kCompactHeadingPadding;
    struct Case
    {
        int share;
        bool scrolls;
        int startInset; // of the heading's content in its section
    };
    const Case cases[] = {
        {text + 40, false, 16},
        {text + 32, false, 16}, // its own insets just fit
        {text + 31, false, 15}, // one pixel short: the start gives it up
        {text + 2 * compact, false, compact},
        {text + 2 * compact - 1, true, compact},
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Case &c : cases) {
            // A minimum width of 100 is below every width tried here, so only the headings decide
            // whether the table scrolls.
            MaterialTableView view({.minimumWidth = 100});
            view.setLayoutDirection(direction);
            view.setModel(&source);
            showOffscreen(&view, kFixed + c.share);
            view.resize(kFixed + c.share, 400);
            QCoreApplication::processEvents();
            // Checks that the viewport has exactly the width set, so the flexible column's share
            // is precisely the width minus the fixed column.
            ASSERT_EQ(view.viewport()->width(), kFixed + c.share);
            auto *header = static_cast<MaterialTableHeader *>(view.horizontalHeader());
            EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, c.scrolls) << c.share;
            const int size = header->sectionSize(1);
            // When the table scrolls, the section stays at its smallest width, the text plus both
            // compact insets; otherwise it takes the whole share.
            EXPECT_EQ(size, c.scrolls ? text + 2 * compact : c.share) << c.share;
            const QRect content = header->contentRect(1, QRect(0, 0, size, 56));
            EXPECT_GE(content.width(), text) << c.share << direction;
            // The start inset (the right one in right-to-left tables) gives up its pixel first.
            const int startInset
                = direction == Qt::LeftToRight ? content.left() : size - 1 - content.right();
            EXPECT_EQ(startInset, c.startInset) << c.share << direction;
        }
    }
}

} // namespace
