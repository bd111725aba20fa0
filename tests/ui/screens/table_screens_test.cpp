// The table pages: the seven basic tables (titles, heights, rows, end-aligned amounts); the data
// table (first page, page count, sorting, the unsortable column, the box height per page size,
// and the sort arrow that keeps describing the shared list's order on a later page); the
// responsive table's export (the workbook read back cell by cell, a second export replacing the
// first, failures that keep the old file and say why); and the editable table (edit, save,
// empty saves, several rows at once, typing that survives another row's save, a theme change
// and a resize).

#include "core/app_routes.h"
#include "model/data_table_data.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/basic_table_screen.h"
#include "ui/screens/table/data_table_data_source.h"
#include "ui/screens/table/data_table_screen.h"
#include "ui/screens/table/data_table_widget.h"
#include "ui/screens/table/editable_table_data_source.h"
#include "ui/screens/table/editable_table_screen.h"
#include "ui/screens/table/editable_table_widget.h"
#include "ui/screens/table/responsive_table_data_source.h"
#include "ui/screens/table/responsive_table_screen.h"
#include "ui/screens/table/responsive_table_widget.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Collects each row's display text in one column, top to bottom. An empty model gives an empty
// list.
QStringList columnTexts(const QAbstractItemModel &model, int column)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, column).data().toString();
    return out;
}

// Shared base for the table tests; ExportTest and EditableTableTest build on it.
class TableScreensTest : public ScreenTest
{
};

// ---- Basic tables

TEST_F(TableScreensTest, BasicTablePageHoldsTheSevenTablesInOrder)
{
    struct Expected
    {
        const char *title;
        int height;
        int rows;
        bool headingFilled;
    };
    // One entry per table, in page order: the card title, the table's height, its row count, and
    // whether its heading row is filled.
    const Expected expected[] = {
        {"Simple Table", 280, 4, true},        {"Striped Table", 280, 4, true},
        {"Hoverable Table", 280, 4, true},     {"Bordered Table", 250, 4, true},
        {"Borderedless Table", 280, 4, false}, {"Contextual Table", 280, 4, false},
        {"Small Table", 240, 5, false},
    };
    auto *screen = open<BasicTableScreen>({1440, 900});
    // Both counts are checked before the loop indexes into the tables and cards, so a missing
    // table fails here rather than out of range.
    ASSERT_EQ(screen->tables().size(), int(std::size(expected)));
    ASSERT_EQ(screen->inside()->cards().size(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const Expected &e = expected[i];
        MaterialTableView *table = screen->tables()[i];
        EXPECT_EQ(screen->inside()->cards()[i]->accessibleName(), QString::fromLatin1(e.title));
        EXPECT_EQ(table->height(), e.height) << e.title;
        EXPECT_EQ(table->tableStyle().headingFilled, e.headingFilled) << e.title;
        EXPECT_EQ(table->tableStyle().minimumWidth, 600);
        const QAbstractItemModel &model = *table->model();
        ASSERT_EQ(model.rowCount(), e.rows) << e.title;
        // mid(0, 4) compares only the first four rows, because the Small Table has a fifth.
        EXPECT_EQ(columnTexts(model, 0).mid(0, 4), (QStringList {"1", "2", "3", "4"}));
        EXPECT_EQ(columnTexts(model, 3).mid(0, 4), (QStringList {"999", "449", "149", "799"}));
        EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Amount"));
        // Only the horizontal bits of the alignment are compared. AlignTrailing puts the amount at
        // the end of the cell, which is the right side in left-to-right text.
        EXPECT_EQ(Qt::Alignment(model.index(0, 3).data(Qt::TextAlignmentRole).toInt())
                      & Qt::AlignHorizontal_Mask,
                  Qt::AlignTrailing);
        for (int r = 0; r < model.rowCount(); ++r)
            EXPECT_EQ(model.index(r, 2).data().toString().size(), 10) << e.title;
    }
    // The Small Table's fifth row has the amount 349.
    EXPECT_EQ(columnTexts(*screen->tables().last()->model(), 3).last(), QStringLiteral("349"));
}

TEST_F(TableScreensTest, HoveringTintsOnlyTheRowUnderTheMouse)
{
    auto *screen = open<BasicTableScreen>({1440, 900});
    // Index 2 is the Hoverable Table in the order checked above.
    MaterialTableView *table = screen->tables()[2];
    ASSERT_TRUE(table->tableStyle().hoverHighlight);
    const QRect second = table->visualRect(table->model()->index(1, 0));
    move(table->viewport(), second.center());
    EXPECT_EQ(table->hoveredRow(), 1);
    const QImage image = render(table->viewport());
    // The sample x is 4 pixels in from the viewport's right edge, taken at the vertical centre of
    // rows 1 and 0.
    const int x = table->viewport()->width() - 4;
    const QColor hovered = image.pixelColor(x, second.center().y());
    const QColor other
        = image.pixelColor(x, table->visualRect(table->model()->index(0, 0)).center().y());
    EXPECT_NE(hovered, other);
    // A click selects nothing but the cell and changes no row.
    click(table->viewport(), second.center());
    // A click must not reorder the rows; the ids still read 1 to 4.
    EXPECT_EQ(columnTexts(*table->model(), 0), (QStringList {"1", "2", "3", "4"}));
}

// ---- Data table

DataTableOrders freshOrders(unsigned seed)
{
    // The generator is seeded, so the same seed gives the same 57 orders on every run.
    std::mt19937 random(seed);
    return {.rows = generateDataTableData(57, random)};
}

TEST_F(TableScreensTest, GeneratedOrdersFollowTheirRules)
{
    DataTableOrders orders = freshOrders(7);
    ASSERT_EQ(orders.rows.size(), 57);
    for (int i = 0; i < orders.rows.size(); ++i) {
        const DataTableData &o = orders.rows[i];
        // Ids run consecutively from 1.
        EXPECT_EQ(o.id, i + 1);
        EXPECT_GE(o.quantity, 1);
        EXPECT_LE(o.quantity, 20);
        // Each amount is a whole multiple of its quantity, and the unit price it implies lies
        // between 10 and 59.
        EXPECT_EQ(o.amount % o.quantity, 0);
        const int unit = o.amount / o.quantity;
        EXPECT_GE(unit, 10);
        EXPECT_LE(unit, 59);
        // The email starts with the customer's name lower-cased, spaces turned into dots, then
        // '@'. For example, "Ann Lee" gives "ann.lee@".
        EXPECT_TRUE(o.email.startsWith(o.customerName.toLower().replace(' ', '.') + '@'))
            << qPrintable(o.email);
    }
}

TEST_F(TableScreensTest, DataTableStartsOnIdsOneToTenOfSixPages)
{
    DataTableOrders orders = freshOrders(11);
    // The widget is given the orders by pointer, so it works on this list rather than on a copy.
    DataTableWidget widget(&orders);
    const PaginatedTable *table = widget.table();
    EXPECT_EQ(table->rowsPerPage(), 10);
    // 57 rows at 10 per page need ceil(57 / 10) = 6 pages.
    EXPECT_EQ(table->pageCount(), 6);
    EXPECT_EQ(columnTexts(*table->view()->model(), 0),
              (QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(widget.height(), 650);
    EXPECT_EQ(widget.source()->sortedColumn(), 0);
    EXPECT_TRUE(widget.source()->sortedAscending());
}

TEST_F(TableScreensTest, DataTableBoxGrowsWithRowsPerPage)
{
    DataTableOrders orders = freshOrders(3);
    DataTableWidget widget(&orders);
    for (const auto &[rows, height] :
         {std::pair(5, 350), std::pair(20, 1250), std::pair(50, 3050)}) {
        widget.table()->setRowsPerPage(rows);
        // Together with the 650 for 10 rows above, the heights follow 50 + 60 × rows. For example,
        // 20 rows give 50 + 1200 = 1250.
        EXPECT_EQ(widget.height(), height);
        // A page can never hold more rows than the list has, so the row count is capped at 57.
        EXPECT_EQ(widget.table()->view()->model()->rowCount(), qMin(rows, 57));
    }
}

TEST_F(TableScreensTest, DataTableSortsItsColumnsButNotTheEmail)
{
    DataTableOrders orders = freshOrders(5);
    DataTableWidget widget(&orders);
    DataTableDataSource &source = *widget.source();

    // Sorting column 5 descending returns true and reorders the shared orders list in place.
    ASSERT_TRUE(source.sortColumn(5, false));
    int largest = 0;
    for (const DataTableData &o : orders.rows)
        largest = qMax(largest, o.amount);
    EXPECT_EQ(orders.rows.first().amount, largest);
    for (int i = 1; i < orders.rows.size(); ++i)
        EXPECT_GE(orders.rows[i - 1].amount, orders.rows[i].amount);

    const QList<DataTableData> before = orders.rows;
    // Column 2 cannot be sorted. The call returns false, leaves the list as it was, and keeps
    // column 5 as the sorted column.
    EXPECT_FALSE(source.sortColumn(2, true));
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(orders.rows[i].id, before[i].id);
    EXPECT_EQ(source.sortedColumn(), 5);

    ASSERT_TRUE(source.sortColumn(1, true));
    // QString's <= compares UTF-16 code units, so this ascending check is case-sensitive.
    for (int i = 1; i < orders.rows.size(); ++i)
        EXPECT_LE(orders.rows[i - 1].customerName, orders.rows[i].customerName);
}

TEST_F(TableScreensTest, ArrowOfALaterPageDescribesTheSharedOrder)
{
    DataTableOrders orders = freshOrders(9);
    {
        DataTableWidget first(&orders);
        ASSERT_TRUE(first.source()->sortColumn(4, false));
    }
    // The list keeps the user's order, and the next page's arrow says which order that is.
    DataTableWidget again(&orders);
    EXPECT_EQ(again.source()->sortedColumn(), 4);
    EXPECT_FALSE(again.source()->sortedAscending());
    // Column 4 holds the quantities shown on the first page.
    const QStringList quantities = columnTexts(*again.table()->view()->model(), 4);
    for (int i = 1; i < quantities.size(); ++i)
        EXPECT_GE(quantities[i - 1].toInt(), quantities[i].toInt());
    // Clicking the same heading flips the order shown, as the arrow promises.
    QHeaderView *header = again.table()->view()->horizontalHeader();
    // The widget is shown off screen at 1200 wide so the header sections have real positions to
    // click.
    showOffscreen(&again, 1200);
    // The click lands 10 pixels into section 4, halfway down the header.
    click(header->viewport(), {header->sectionViewportPosition(4) + 10, header->height() / 2});
    EXPECT_TRUE(again.source()->sortedAscending());
    // The new direction is also stored on the shared orders, so a later widget would read it from
    // there.
    EXPECT_TRUE(orders.sortAscending);
}

TEST_F(TableScreensTest, DataTablePageShowsTheSharedList)
{
    auto *screen = open<DataTableScreen>({1440, 900});
    EXPECT_EQ(screen->objectName(), DataTableRoute().pageName);
    EXPECT_EQ(screen->table()->source()->rowCount(), 57);
    // Comparing addresses shows that the screen's source works on the global list itself.
    EXPECT_EQ(&screen->table()->source()->rows(), &dataTableDataList().rows);
}

// ---- Responsive table export

// A temporary home whose downloads directory is "Downloads".
class ExportTest : public TableScreensTest
{
protected:
    // HOME and XDG_CONFIG_HOME are pointed into the temporary directory. The assert confirms that
    // the download location then resolves to Downloads under that home, before any test runs.
    void SetUp() override
    {
        TableScreensTest::SetUp();
        // The temporary directory is created when the fixture is constructed; an invalid one
        // leaves the tests nowhere to write.
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), downloads());
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        // qgetenv gives an empty array both for an unset variable and for an empty one. In that
        // case the variable is unset again.
        if (m_oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        TableScreensTest::TearDown();
    }

    QString home() const { return m_home.path(); }
    QString downloads() const { return m_home.filePath(QStringLiteral("Downloads")); }
    QString exported() const { return downloads() + QStringLiteral("/responsive_data.xlsx"); }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array, which never equals the expected
        // contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // One entry of a zip archive, through the unzip command.
    static QByteArray unzipEntry(const QString &archive, const QString &entry)
    {
        QProcess unzip;
        // unzip -p prints the named archive entry to standard output.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
        // The wait is capped at 10 seconds. If unzip fails, the result is whatever it printed,
        // possibly nothing.
        unzip.waitForFinished(10000);
        return unzip.readAllStandardOutput();
    }

    // The sheet's cells as texts, row by row; a cell that is not a shared-string cell reads as
    // "<not text>".
    static QList<QStringList> readSheet(const QString &archive)
    {
        QStringList strings;
        // The shared strings are collected in the order of their <t> elements, so the n-th text is
        // shared-string index n.
        QXmlStreamReader shared(unzipEntry(archive, QStringLiteral("xl/sharedStrings.xml")));
        while (!shared.atEnd()) {
            if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == u"t")
                strings << shared.readElementText();
        }
        QList<QStringList> rows;
        QXmlStreamReader sheet(unzipEntry(archive, QStringLiteral("xl/worksheets/sheet1.xml")));
        // textCell records whether the current <c> element is a shared-string cell (t="s"), so
        // that its following <v> is read as an index.
        bool textCell = false;
        while (!sheet.atEnd()) {
            if (sheet.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (sheet.name() == u"row") {
                rows.append(QStringList());
            } else if (sheet.name() == u"c") {
                textCell = sheet.attributes().value(QStringLiteral("t")) == u"s";
                // Any other cell gets the placeholder straight away. The check on rows guards
                // against a cell that appears before any <row>.
                if (!textCell && !rows.isEmpty())
                    rows.last() << QStringLiteral("<not text>");
            } else if (sheet.name() == u"v" && textCell && !rows.isEmpty()) {
                // QList::value returns an empty string for an index outside the list.
                rows.last() << strings.value(sheet.readElementText().toInt());
            }
        }
        return rows;
    }

    static bool hasUnzip()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

TEST_F(ExportTest, ExportWritesTheTableAsTenRowsOfText)
{
    if (!hasUnzip())
        GTEST_SKIP() << "the unzip command is not installed; the workbook cannot be read back";
    auto *screen = open<ResponsiveTableScreen>({1440, 900});
    QPushButton *button = screen->table()->exportButton();
    ASSERT_EQ(button->text(), QStringLiteral("Export"));
    // The button lives in the hosting window, so the snack bar checked at the end appears in that
    // window too.
    EXPECT_EQ(button->window(), window());
    click(button, button->rect().center());

    // The file is checked right after the click, so the export must have finished by the time the
    // click returns.
    ASSERT_TRUE(QFile::exists(exported()));
    QList<QStringList> expected = {{"#", "First Name", "Last Name", "User Name", "Department"}};
    const QAbstractItemModel &model = *screen->table()->view()->model();
    // With the heading row added, the expected sheet has the ten rows that the test name speaks
    // of.
    ASSERT_EQ(model.rowCount(), 9);
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << model.index(r, c).data().toString();
        expected << row;
    }
    // expected[9] is the last data row, whose "#" column reads 9.
    EXPECT_EQ(expected[9][0], QStringLiteral("9"));
    EXPECT_TRUE(expected[1][3].startsWith('@'));
    EXPECT_EQ(readSheet(exported()), expected);

    SnackBar *snack = SnackBar::of(window());
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->text(),
              QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(exported())));
}

TEST_F(ExportTest, ExportingTwiceLeavesOneFileWithTheSameContent)
{
    if (!hasUnzip())
        GTEST_SKIP() << "the unzip command is not installed; the workbook cannot be read back";
    auto *screen = open<ResponsiveTableScreen>({1440, 900});
    ASSERT_TRUE(screen->table()->exportToExcel().saved);
    const QList<QStringList> first = readSheet(exported());
    ASSERT_TRUE(screen->table()->exportToExcel().saved);
    EXPECT_EQ(readSheet(exported()), first);
    // The Downloads directory must hold only the workbook, with no other file left beside it.
    // QDir::Hidden makes dot files count too.
    EXPECT_EQ(QDir(downloads()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("responsive_data.xlsx")});
}

TEST_F(ExportTest, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    auto *screen = open<ResponsiveTableScreen>({1440, 900});
    ASSERT_TRUE(QDir().mkpath(downloads()));
    {
        QFile old(exported());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous export");
    }
    // Files may not grow past 512 bytes while the export runs (root is bound by this too):
    // the workbook cannot be written completely.
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, and its default action ends the process. Ignoring
    // the signal makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set back.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const DownloadsSaver::Result result = screen->table()->exportToExcel();
    // The limit and the signal handler are restored at once, so the checks below can read files
    // normally.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    // The earlier file's bytes are unchanged byte for byte.
    EXPECT_EQ(readFile(exported()), QByteArray("the previous export"));
    // No partial or temporary file is left beside the old one.
    EXPECT_EQ(QDir(downloads()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("responsive_data.xlsx")});
    SnackBar *snack = SnackBar::of(window());
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->text(), result.error);
}

TEST_F(ExportTest, ReadOnlyDownloadsDirectoryKeepsTheOldFile)
{
    auto *screen = open<ResponsiveTableScreen>({1440, 900});
    ASSERT_TRUE(QDir().mkpath(downloads()));
    {
        QFile old(exported());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous export");
    }
    // The owner can now read and enter the directory but not write into it.
    QFile::setPermissions(downloads(), QFile::ReadOwner | QFile::ExeOwner);
    // access with W_OK tells whether this user can still write here. Root ignores the permission
    // bits, so for root the test cannot set up a failing write.
    const bool bound = ::access(QFile::encodeName(downloads()).constData(), W_OK) != 0;
    if (!bound) {
        // Write permission is restored before skipping, so the temporary directory can still be
        // removed.
        QFile::setPermissions(downloads(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only directories (root); the size-limit "
                        "test covers the failed write";
    }
    const DownloadsSaver::Result result = screen->table()->exportToExcel();
    QFile::setPermissions(downloads(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(downloads())) << qPrintable(result.error);
    EXPECT_EQ(readFile(exported()), QByteArray("the previous export"));
}

TEST_F(ExportTest, DownloadsPathThatIsNoDirectoryWritesNothing)
{
    auto *screen = open<ResponsiveTableScreen>({1440, 900});
    {
        // A regular file named Downloads takes the place where the directory would go.
        QFile blocker(downloads());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a directory");
    }
    const DownloadsSaver::Result result = screen->table()->exportToExcel();
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(downloads())) << qPrintable(result.error);
    // The blocking file is left as it was.
    EXPECT_EQ(readFile(downloads()), QByteArray("not a directory"));
    // The home holds nothing but the blocker; the export created no file anywhere beside it.
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList {QStringLiteral("Downloads")});
}

// ---- Editable table

class EditableTableTest : public TableScreensTest
{
protected:
    // Gives the line edit set on the cell as an index widget. It is null while the row is not
    // being edited. k counts from the first field column.
    QLineEdit *field(EditableTableWidget *table, int row, int k)
    {
        const QModelIndex cell
            = table->source()->index(row, EditableTableDataSource::kFirstFieldColumn + k);
        return qobject_cast<QLineEdit *>(table->view()->indexWidget(cell));
    }
    void type(QLineEdit *edit, const QString &text)
    {
        // Selecting all and deleting empties the field, so the typed text replaces whatever was
        // there.
        edit->selectAll();
        edit->del();
        for (QChar ch : text) {
            // Each character goes in as a KeyPress that carries its text with key code 0, so the
            // line edit inserts it as if it were typed.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(edit, &press);
        }
    }
    void toggle(EditableTableWidget *table, int row)
    {
        QToolButton *button = table->editButton(row);
        click(button, button->rect().center());
        // Pending events are processed so the row's switch between fields and plain cells has
        // happened before the test looks.
        QCoreApplication::processEvents();
    }
    static QString shown(EditableTableWidget *table, int row, int k)
    {
        // Reads the value stored in the model, not the text of any open field.
        return table->source()
            ->index(row, EditableTableDataSource::kFirstFieldColumn + k)
            .data()
            .toString();
    }
};

TEST_F(EditableTableTest, EditAndSaveABirthDate)
{
    auto *screen = open<EditableTableScreen>({1440, 900});
    EditableTableWidget *table = screen->table();
    // The editable table's box is 350 high at this window size.
    EXPECT_EQ(table->height(), 350);
    EXPECT_EQ(shown(table, 1, 2), QStringLiteral("02/04/2000"));
    // A row not yet in edit mode has no field on its cells.
    EXPECT_EQ(field(table, 1, 2), nullptr);

    toggle(table, 1);
    QLineEdit *birth = field(table, 1, 2);
    ASSERT_NE(birth, nullptr);
    EXPECT_EQ(birth->text(), QStringLiteral("02/04/2000"));
    for (int k = 0; k < EditableTableDataSource::kFieldCount; ++k)
        EXPECT_FALSE(field(table, 1, k)->hasSelectedText()) << "fields open with nothing selected";
    EXPECT_EQ(MaterialIcon::nameOf(table->editButton(1)->icon()), QStringLiteral("save"));
    type(birth, QStringLiteral("03/05/2001"));
    EXPECT_EQ(shown(table, 1, 2), QStringLiteral("02/04/2000")); // not stored before saving

    toggle(table, 1);
    // Saving removes the fields and stores what was typed.
    EXPECT_EQ(field(table, 1, 2), nullptr);
    EXPECT_EQ(shown(table, 1, 2), QStringLiteral("03/05/2001"));
    EXPECT_EQ(MaterialIcon::nameOf(table->editButton(1)->icon()), QStringLiteral("edit"));

    // Reopening the row fills the field from the saved value.
    toggle(table, 1);
    ASSERT_NE(field(table, 1, 2), nullptr);
    EXPECT_EQ(field(table, 1, 2)->text(), QStringLiteral("03/05/2001"));
}

TEST_F(EditableTableTest, SavingEmptiedFieldsStoresEmptyTexts)
{
    auto *screen = open<EditableTableScreen>({1440, 900});
    EditableTableWidget *table = screen->table();
    toggle(table, 0);
    for (int k = 0; k < EditableTableDataSource::kFieldCount; ++k)
        type(field(table, 0, k), QString());
    toggle(table, 0);
    for (int k = 0; k < EditableTableDataSource::kFieldCount; ++k)
        EXPECT_EQ(shown(table, 0, k), QString()) << k;
    // Column 0 is not an editable field, so it still shows the row number 1.
    EXPECT_EQ(table->source()->index(0, 0).data().toString(), QStringLiteral("1"));
}

TEST_F(EditableTableTest, SeveralRowsEditAtOnceAndTypingSurvivesEverythingButSave)
{
    auto *screen = open<EditableTableScreen>({1440, 900});
    EditableTableWidget *table = screen->table();
    toggle(table, 0);
    toggle(table, 2);
    for (int row : {0, 2}) {
        for (int k = 0; k < EditableTableDataSource::kFieldCount; ++k)
            EXPECT_NE(field(table, row, k), nullptr) << row << k;
        EXPECT_EQ(MaterialIcon::nameOf(table->editButton(row)->icon()), QStringLiteral("save"));
    }
    // Row 1 was never toggled, so it has no fields.
    EXPECT_EQ(field(table, 1, 0), nullptr);

    type(field(table, 0, 0), QStringLiteral("typed_name"));
    type(field(table, 2, 1), QStringLiteral("12345678"));
    // Saving another row, a theme change and a resize leave the typing where it is.
    toggle(table, 2);
    EXPECT_EQ(field(table, 0, 0)->text(), QStringLiteral("typed_name"));
    // install(true) is the theme change that the comment above refers to.
    install(true);
    settle();
    EXPECT_EQ(field(table, 0, 0)->text(), QStringLiteral("typed_name"));
    // The window goes to phone size and back, so the table is laid out twice.
    resizeWindow({390, 844});
    settle();
    resizeWindow({1440, 900});
    settle();
    EXPECT_EQ(field(table, 0, 0)->text(), QStringLiteral("typed_name"));
    EXPECT_EQ(shown(table, 2, 1), QStringLiteral("12345678"));
    toggle(table, 0);
    // Only saving row 0 itself stores its typed name.
    EXPECT_EQ(shown(table, 0, 0), QStringLiteral("typed_name"));
}

} // namespace
