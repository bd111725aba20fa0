// Table cells beyond a text: widgets in a column of a paginated table, made for the rows of the
// page shown (after paging and sorting too) and handed the row of the source they stand for; the
// rows-per-page chooser hidden while its options stay; the icon and second line of a cell passed
// through a page, and the icon drawn at the start of the cell in either direction.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/list_table_data_source.h"
#include "ui/widgets/table/material_table_header.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_paginator.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

struct Fruit
{
    QString name;
    int weight = 0;
};

class FruitSource : public ListTableDataSource<Fruit>
{
public:
    explicit FruitSource(QList<Fruit> rows)
        : ListTableDataSource<Fruit>(
            {
                {.column = {.label = QStringLiteral("Name")},
                 .text = [](const Fruit &f) { return f.name; },
                 .sortKey =
                     [](const Fruit &f) {
                         return TableSortKey(f.name);
                     }},
                {.column = {.label = QStringLiteral("Weight"), .numeric = true},
                 .text = [](const Fruit &f) { return QString::number(f.weight); },
                 .sortKey =
                     [](const Fruit &f) {
                         return TableSortKey(qint64(f.weight));
                     }},
                {.column = {.label = QStringLiteral("Action")},
                 .text = [](const Fruit &) { return QString(); },
                 .sortKey = {}},
            },
            std::move(rows))
    { }

    QString cellSubtitle(int r, int column) const override
    {
        return column == 0 && row(r) ? QStringLiteral("%1 g").arg(row(r)->weight) : QString();
    }
    TableCellIcon cellIcon(int r, int column) const override
    {
        if (column != 0 || !row(r))
            return {};
        return {.name = QStringLiteral("eco"),
                .look = TableCellIcon::Look::badge,
                .diameter = 40,
                .gap = 12};
    }
};

QList<Fruit> fruits()
{
    return {{QStringLiteral("fig"), 50},   {QStringLiteral("apple"), 180},
            {QStringLiteral("kiwi"), 75},  {QStringLiteral("banana"), 120},
            {QStringLiteral("cherry"), 8}, {QStringLiteral("date"), 24},
            {QStringLiteral("grape"), 5}};
}

class TableCellsTest : public MaterialStyleTest
{
protected:
    // A table of three rows a page whose last column holds a label naming its source row.
    void build(PaginatedTable &table, FruitSource &source)
    {
        table.setRowsPerPageOptions({3, 6});
        table.setRowsPerPage(3);
        table.setDataSource(&source);
        table.setCellWidgets(2, [&source](int row) {
            auto *label = new QLabel(source.row(row)->name);
            label->setObjectName(QString::number(row));
            return label;
        });
    }

    static QStringList cellWidgetTexts(const PaginatedTable &table)
    {
        QStringList out;
        for (int r = 0; r < table.view()->model()->rowCount(); ++r) {
            auto *label = qobject_cast<QLabel *>(table.cellWidget(r, 2));
            out << (label ? label->text() : QStringLiteral("(none)"));
        }
        return out;
    }
};

TEST_F(TableCellsTest, CellWidgetsFollowThePageAndTheOrderShown)
{
    install();
    FruitSource source(fruits());
    PaginatedTable table;
    build(table, source);
    showOffscreen(&table, 700);
    table.resize(700, 400);

    struct Step
    {
        const char *what;
        std::function<void()> act;
        QStringList expected;
    };
    const Step steps[] = {
        {"first page", [] {}, {"fig", "apple", "kiwi"}},
        {"next page", [&] { table.showNextPage(); }, {"banana", "cherry", "date"}},
        {"last page", [&] { table.showLastPage(); }, {"grape"}},
        {"sorted by name on the last page", [&] { source.sortColumn(0, true); }, {"kiwi"}},
        {"first page of the names", [&] { table.showFirstPage(); }, {"apple", "banana", "cherry"}},
        {"heaviest first", [&] { source.sortColumn(1, false); }, {"apple", "banana", "kiwi"}},
        {"six a page",
         [&] { table.setRowsPerPage(6); },
         {"apple", "banana", "kiwi", "fig", "date", "cherry"}},
    };
    for (const Step &step : steps) {
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(cellWidgetTexts(table), step.expected) << step.what;
        // Each widget stands for the row the source holds at that place.
        for (int r = 0; r < table.view()->model()->rowCount(); ++r) {
            const QWidget *cell = table.cellWidget(r, 2);
            ASSERT_NE(cell, nullptr) << step.what;
            EXPECT_EQ(cell->objectName().toInt(), table.firstRowIndex() + r) << step.what;
        }
    }
}

TEST_F(TableCellsTest, HiddenChooserKeepsItsOptionsAndThePageSize)
{
    install();
    FruitSource source(fruits());
    PaginatedTable table;
    build(table, source);
    table.setRowsPerPageChooserShown(false);
    showOffscreen(&table, 700);
    QComboBox *chooser = table.paginator()->rowsPerPageBox();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(table.rowsPerPage(), 3);
    EXPECT_EQ(table.paginator()->rangeLabel()->text(), TablePaginator::rangeText(0, 3, 7));
    table.setRowsPerPageChooserShown(true);
    EXPECT_TRUE(chooser->isVisible());
}

TEST_F(TableCellsTest, IconAndSecondLineReachTheViewThroughThePage)
{
    install();
    FruitSource source(fruits());
    PaginatedTable table;
    build(table, source);
    table.showNextPage();
    const QModelIndex cell = table.view()->model()->index(0, 0);
    EXPECT_EQ(cell.data().toString(), QStringLiteral("banana"));
    EXPECT_EQ(cell.data(TableCellRole::subtitle).toString(), QStringLiteral("120 g"));
    EXPECT_EQ(cell.data(TableCellRole::icon).value<TableCellIcon>().name, QStringLiteral("eco"));
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), QStringLiteral("banana, 120 g"));
    // A column without icons or second lines answers none.
    const QModelIndex weight = table.view()->model()->index(0, 1);
    EXPECT_FALSE(weight.data(TableCellRole::icon).isValid());
    EXPECT_TRUE(weight.data(TableCellRole::subtitle).toString().isEmpty());
}

TEST_F(TableCellsTest, BadgeSitsAtTheStartOfItsCellInEitherDirection)
{
    for (bool dark : {false, true}) {
        install(dark);
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            FruitSource source(fruits());
            MaterialTableView view;
            view.setLayoutDirection(direction);
            view.setModel(&source);
            showOffscreen(&view, 700);
            view.resize(700, 300);
            QCoreApplication::processEvents();
            const QRect cell = view.visualRect(source.index(0, 0));
            const QImage image = render(view.viewport());
            const QColor primary
                = PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary);
            // The badge's fill (primary at 20 % over the page) just inside the cell's start,
            // where a plain cell would show its background.
            const int inset = 16 + 4;
            const int startX
                = direction == Qt::LeftToRight ? cell.left() + inset : cell.right() - inset;
            const int endX
                = direction == Qt::LeftToRight ? cell.right() - inset : cell.left() + inset;
            const QColor start = image.pixelColor(startX, cell.center().y());
            const QColor end = image.pixelColor(endX, cell.center().y());
            const auto towardsPrimary = [&](const QColor &c) {
                return std::abs(c.red() - primary.red()) + std::abs(c.green() - primary.green())
                    + std::abs(c.blue() - primary.blue());
            };
            EXPECT_LT(towardsPrimary(start), towardsPrimary(end)) << direction << dark;
        }
    }
}

} // namespace

namespace {

TEST_F(TableCellsTest, ColumnSpacingAndMarginsSetTheCellInsets)
{
    const TableStyle tight {.columnSpacing = 12, .horizontalMargin = 12};
    struct Case
    {
        int column;
        Qt::LayoutDirection direction;
        int left;
        int right;
    };
    const Case cases[] = {
        {0, Qt::LeftToRight, 12, 6}, {1, Qt::LeftToRight, 6, 6},  {2, Qt::LeftToRight, 6, 12},
        {0, Qt::RightToLeft, 6, 12}, {2, Qt::RightToLeft, 12, 6},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tight.cellLeftInset(c.column, 3, c.direction), c.left) << c.column << c.direction;
        EXPECT_EQ(tight.cellRightInset(c.column, 3, c.direction), c.right)
            << c.column << c.direction;
    }
    // The default keeps the kit's padding at both ends of every cell.
    const TableStyle standard;
    for (int column : {0, 1, 2}) {
        EXPECT_EQ(standard.cellStartInset(column), TableMetrics::kCellPadding);
        EXPECT_EQ(standard.cellEndInset(column, 3), TableMetrics::kCellPadding);
    }
}

TEST_F(TableCellsTest, TighterSpacingLetsHeadingsFitWithoutScrolling)
{
    install();
    // Three headings in a table three times as wide as the widest ("Weight", with its sort
    // arrow) and 12 around it: the kit's padding, even cut down to the compact insets, needs more
    // than a third of it; 12 between the columns does not.
    const int widest = QFontMetrics(MaterialTableHeader::headingFont())
                           .horizontalAdvance(QStringLiteral("Weight"))
        + TableMetrics::kSortArrowSize + TableMetrics::kSortArrowGap;
    const int width = 3 * (widest + 12);
    ASSERT_GT(2 * TableMetrics::kCompactHeadingPadding, 12);
    for (const auto &[style, scrolls] :
         {std::pair(TableStyle {.minimumWidth = width}, true),
          std::pair(TableStyle {.minimumWidth = width, .columnSpacing = 12, .horizontalMargin = 12},
                    false)}) {
        FruitSource source(fruits());
        MaterialTableView view(style);
        view.setModel(&source);
        showOffscreen(&view, width);
        view.resize(width, 500); // all seven rows, no vertical scroll bar
        QCoreApplication::processEvents();
        ASSERT_EQ(view.viewport()->width(), width);
        EXPECT_EQ(view.horizontalHeader()->length() > view.viewport()->width(), scrolls)
            << view.horizontalHeader()->length();
    }
}

// A cell that only holds a widget is read by assistive technology by the name of that widget
// (or of the first named widget inside it), on a page of a paginated table and on a table that
// shows its source directly; a cell with text keeps its text.
TEST_F(TableCellsTest, CellHoldingAWidgetIsNamedAfterIt)
{
    install();
    // A host without a name around a check box named after the row, as the row check boxes put
    // it in their cells.
    const auto boxFor = [](const QString &fruit) {
        auto *host = new QWidget;
        auto *line = new QHBoxLayout(host);
        auto *box = new QCheckBox;
        box->setAccessibleName(QStringLiteral("Select ") + fruit);
        line->addWidget(box);
        return host;
    };
    const auto cellName = [](QTableView *view, int row, int column) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        if (!table || !table->tableInterface())
            return QStringLiteral("(no table)");
        QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
    };

    FruitSource pagedSource(fruits());
    PaginatedTable paged;
    paged.setRowsPerPageOptions({3, 6});
    paged.setRowsPerPage(3);
    paged.setDataSource(&pagedSource);
    paged.setCellWidgets(2, [&](int row) { return boxFor(pagedSource.row(row)->name); });
    showOffscreen(&paged, 700);
    paged.resize(700, 400);
    paged.showNextPage();

    FruitSource directSource(fruits());
    MaterialTableView direct;
    direct.setModel(&directSource);
    for (int row = 0; row < directSource.rowCount(); ++row)
        direct.setIndexWidget(directSource.index(row, 2), boxFor(directSource.row(row)->name));
    showOffscreen(&direct, 700);
    QCoreApplication::processEvents();

    struct Case
    {
        const char *what;
        QTableView *view;
        int row;
        int column;
        QString expected;
    };
    const Case cases[] = {
        {"second page, its first row's box", paged.view(), 0, 2, QStringLiteral("Select banana")},
        {"second page, its last row's box", paged.view(), 2, 2, QStringLiteral("Select date")},
        {"second page, a text cell", paged.view(), 0, 1, QStringLiteral("120")},
        {"shown directly, a row's box", &direct, 1, 2, QStringLiteral("Select apple")},
        {"shown directly, a text cell with its second line", &direct, 2, 0,
         QStringLiteral("kiwi, 75 g")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cellName(c.view, c.row, c.column), c.expected) << c.what;
}

} // namespace
