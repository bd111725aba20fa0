// The customer page: five rows a page at first with 5, 10 and 20 to choose from under the table,
// sorting by number for ids, balances and orders and by text for the last order, the columns that
// do not sort, "Id" ascending marked from the start and again on a fresh page, the cells' texts,
// and sideways scrolling on a card narrower than the table's minimum width, also beside the
// frame's full side menu.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/customer/customer_data_source.h"
#include "ui/screens/customer/customer_screen.h"
#include "ui/screens/customer/customer_table_widget.h"
#include "ui/shell/layout/dashboard_frame_metrics.h"
#include "ui/widgets/table/material_table_header.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_paginator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Ids of the rows the view's model holds, that is the current page only, read from the kId column.
QStringList shownIds(const PaginatedTable &table)
{
    QStringList out;
    const QAbstractItemModel &model = *table.view()->model();
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, CustomerDataSource::kId).data().toString();
    return out;
}

// ids({1, 2}) gives "#1", "#2", the same text the id cells show.
QStringList ids(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("#%1").arg(n);
    return out;
}

// Ids straight from the source's rows(), in sorted order and not limited to one page.
QList<int> order(const CustomerDataSource &source)
{
    QList<int> out;
    for (const Customer &c : source.rows())
        out << c.id;
    return out;
}

class CustomerScreenTest : public ScreenTest
{
protected:
    void clickHeading(const PaginatedTable &table, int column)
    {
        QHeaderView *heading = table.view()->horizontalHeader();
        // Clicks the middle of the section inside the header's viewport; sectionViewportPosition
        // takes the header's scroll offset into account.
        click(heading->viewport(),
              QPoint(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                     heading->height() / 2));
    }
};

TEST_F(CustomerScreenTest, ChooserOffersFiveTenAndTwentyRowsAPage)
{
    auto *screen = open<CustomerScreen>({1440, 900});
    PaginatedTable *table = screen->table()->table();
    QComboBox *chooser = table->paginator()->rowsPerPageBox();
    EXPECT_TRUE(chooser->isVisible());
    QStringList options;
    for (int i = 0; i < chooser->count(); ++i)
        options << chooser->itemText(i);
    EXPECT_EQ(options, (QStringList {"5", "10", "20"}));
    EXPECT_EQ(table->rowsPerPage(), 5);
    EXPECT_EQ(shownIds(*table), ids({1, 2, 3, 4, 5}));

    // With ten customers, 10 and 20 rows a page both show every id on one page; 5 rows give two
    // pages.
    const std::pair<int, QStringList> choices[] = {
        {10, ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {20, ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {5, ids({1, 2, 3, 4, 5})},
    };
    for (const auto &[rows, expected] : choices) {
        // Looks the option up by its item data, not its text; -1 when absent stops the case.
        const int index = chooser->findData(rows);
        ASSERT_GE(index, 0) << rows;
        chooser->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so it is emitted to reach the table's
        // handler.
        emit chooser->activated(index);
        EXPECT_EQ(table->rowsPerPage(), rows);
        EXPECT_EQ(table->pageCount(), rows == 5 ? 2 : 1);
        EXPECT_EQ(shownIds(*table), expected) << rows;
        // Every row shown has its edit button.
        for (int r = 0; r < expected.size(); ++r)
            EXPECT_NE(screen->table()->editButton(r), nullptr) << rows << r;
        // The table's card keeps the height kBoxHeight whatever the rows per page.
        EXPECT_EQ(screen->table()->height(), CustomerTableWidget::kBoxHeight);
    }
}

TEST_F(CustomerScreenTest, ColumnsSortByTheirValues)
{
    struct Case
    {
        int column;
        bool ascending;
        QList<int> order;
    };
    const Case cases[] = {
        // Ids are numbers: 10 comes last, not after 1.
        {CustomerDataSource::kId, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {CustomerDataSource::kId, false, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {CustomerDataSource::kBalance, false, {1, 8, 7, 2, 5, 3, 9, 6, 4, 10}},
        {CustomerDataSource::kBalance, true, {10, 4, 6, 9, 3, 5, 2, 7, 8, 1}},
        // The last order sorts as written: by the day of the month first.
        {CustomerDataSource::kLastOrderAt, true, {5, 6, 4, 1, 2, 10, 7, 9, 3, 8}},
    };
    for (const Case &c : cases) {
        CustomerDataSource source;
        // sortColumn reports whether the column sorted; these columns must.
        ASSERT_TRUE(source.sortColumn(c.column, c.ascending)) << c.column;
        EXPECT_EQ(order(source), c.order) << c.column << c.ascending;
    }
    // Orders: #1 and #6 have 7 each and come first in either order; #7 (69) last.
    CustomerDataSource source;
    ASSERT_TRUE(source.sortColumn(CustomerDataSource::kOrders, true));
    const QList<int> byOrders = order(source);
    EXPECT_EQ(QSet<int>(byOrders.begin(), byOrders.begin() + 2), QSet<int>({1, 6}));
    EXPECT_EQ(byOrders.last(), 7);
    for (int i = 1; i < source.rows().size(); ++i)
        EXPECT_LE(source.rows()[i - 1].orders, source.rows()[i].orders);
}

TEST_F(CustomerScreenTest, HeadingsSortButNamePhoneAndActionDoNot)
{
    auto *screen = open<CustomerScreen>({1440, 900});
    PaginatedTable *table = screen->table()->table();
    CustomerDataSource *source = screen->table()->source();
    EXPECT_EQ(source->sortedColumn(), CustomerDataSource::kId);
    EXPECT_TRUE(source->sortedAscending());

    // The column shown sorted flips; another starts ascending.
    clickHeading(*table, CustomerDataSource::kId);
    // Id is already sorted ascending, so clicking it flips to descending: page one shows 10 down
    // to 6.
    EXPECT_EQ(shownIds(*table), ids({10, 9, 8, 7, 6}));
    // A new column starts ascending, matching the first five of the ascending balance order; a
    // second click reverses it.
    clickHeading(*table, CustomerDataSource::kBalance);
    EXPECT_EQ(shownIds(*table), ids({10, 4, 6, 9, 3}));
    clickHeading(*table, CustomerDataSource::kBalance);
    EXPECT_EQ(shownIds(*table), ids({1, 8, 7, 2, 5}));
    for (int column : {int(CustomerDataSource::kName), int(CustomerDataSource::kPhone),
                       int(CustomerDataSource::kAction)}) {
        // Clicks on these headings change neither the rows nor the sorted column nor its
        // direction.
        clickHeading(*table, column);
        EXPECT_EQ(shownIds(*table), ids({1, 8, 7, 2, 5})) << column;
        EXPECT_EQ(source->sortedColumn(), CustomerDataSource::kBalance) << column;
        EXPECT_FALSE(source->sortedAscending());
    }

    // A fresh page starts again in id order with "Id" ascending marked.
    auto *fresh = open<CustomerScreen>({1440, 900});
    // A new screen does not inherit the balance sort left by the first one.
    EXPECT_EQ(shownIds(*fresh->table()->table()), ids({1, 2, 3, 4, 5}));
    EXPECT_EQ(fresh->table()->source()->sortedColumn(), CustomerDataSource::kId);
    EXPECT_TRUE(fresh->table()->source()->sortedAscending());
}

TEST_F(CustomerScreenTest, CellsShowTheCustomersData)
{
    CustomerDataSource source;
    // One name cell carries display text, a subtitle and an icon, each through its own role.
    const QModelIndex name = source.index(0, CustomerDataSource::kName);
    EXPECT_FALSE(name.data().toString().isEmpty());
    EXPECT_FALSE(name.data(TableCellRole::subtitle).toString().isEmpty());
    const auto avatar = name.data(TableCellRole::icon).value<TableCellIcon>();
    EXPECT_EQ(avatar.name, QStringLiteral("person"));
    EXPECT_EQ(avatar.look, TableCellIcon::Look::avatar);
    // Row 1's icon uses the outlined variant, and row 2 shows a different icon name.
    EXPECT_EQ(source.index(1, CustomerDataSource::kName)
                  .data(TableCellRole::icon)
                  .value<TableCellIcon>()
                  .variant,
              MaterialIcon::Variant::outlined);
    EXPECT_EQ(source.index(2, CustomerDataSource::kName)
                  .data(TableCellRole::icon)
                  .value<TableCellIcon>()
                  .name,
              QStringLiteral("location_history"));
    // Balances without grouping.
    EXPECT_EQ(source.index(0, CustomerDataSource::kBalance).data().toString(),
              QStringLiteral("$31907"));
    // The unsorted source lists customers in id order, so row 9 holds #10.
    EXPECT_EQ(source.index(9, CustomerDataSource::kId).data().toString(), QStringLiteral("#10"));
    EXPECT_EQ(source.index(0, CustomerDataSource::kLastOrderAt).data().toString(),
              QStringLiteral("07 Oct 2022 9:43 AM"));
    // Exactly three, three and four digits joined by hyphens, with nothing around them.
    const QRegularExpression phone(QStringLiteral("^\\d{3}-\\d{3}-\\d{4}$"));
    for (int r = 0; r < source.rowCount(); ++r)
        EXPECT_TRUE(
            phone.match(source.index(r, CustomerDataSource::kPhone).data().toString()).hasMatch())
            << r;
}

TEST_F(CustomerScreenTest, NarrowCardScrollsTheTableSideways)
{
    // Windows of 390 and 1000 leave the card narrower than the table and it scrolls sideways; at
    // 1440 it fits.
    for (const auto &[width, scrolls] :
         {std::pair(390, true), std::pair(1000, true), std::pair(1440, false)}) {
        auto *screen = open<CustomerScreen>({width, 900});
        MaterialTableView *view = screen->table()->table()->view();
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, scrolls) << width;
        // The header never shrinks below its minimum of 1100, whatever the window.
        EXPECT_EQ(view->horizontalHeader()->length() >= 1100, true) << width;
    }
}

TEST_F(CustomerScreenTest, TableBesideTheFullMenuScrollsOnlyBelowItsMinimumWidth)
{
    // The page beside the dashboard frame's full side menu, as wide as the frame leaves it.
    const auto openBesideMenu = [this](int window) {
        // A row with no margins or spacing: a menu fixed at the frame's menu width, then the
        // screen with stretch 1, so the screen gets the rest of the window.
        auto *frame = new QWidget;
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *menu = new QWidget;
        menu->setFixedWidth(qRound(DashboardFrameMetrics::menuWidth));
        row->addWidget(menu);
        auto *screen = new CustomerScreen;
        row->addWidget(screen, 1);
        host(frame, {window, 900});
        return screen->table()->table()->view();
    };
    const MaterialTableView *wide = openBesideMenu(1440);
    const int room = wide->viewport()->width();
    ASSERT_GE(room, 1100);
    EXPECT_EQ(wide->horizontalScrollBar()->maximum(), 0);
    // When the table fits, the header stretches to exactly the viewport's width.
    EXPECT_EQ(wide->horizontalHeader()->length(), room);
    // Every heading is whole in its section.
    const auto *header = static_cast<const MaterialTableHeader *>(wide->horizontalHeader());
    const QFontMetrics metrics(MaterialTableHeader::headingFont());
    for (int c = 0; c < header->count(); ++c) {
        // Each heading's content area, for a 56-high section, must be at least as wide as its text
        // in the heading font.
        const QRect content = header->contentRect(c, QRect(0, 0, header->sectionSize(c), 56));
        EXPECT_GE(
            content.width(),
            metrics.horizontalAdvance(header->model()->headerData(c, Qt::Horizontal).toString()))
            << c;
    }

    // One pixel less than the minimum width: the table scrolls.
    const MaterialTableView *narrow = openBesideMenu(1440 - (room - 1099));
    ASSERT_EQ(narrow->viewport()->width(), 1099);
    EXPECT_GT(narrow->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(narrow->horizontalHeader()->length(), 1100);
}

} // namespace
