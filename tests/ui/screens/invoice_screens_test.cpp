// The invoice list and details pages: the list's rows with their status chips and amounts, the
// select-all cycle (none → all, some → all, all → none), the pager that only moves its
// highlight, the header that stacks in windows up to 850 wide; the details page's totals, which
// are the figures of the one totals routine (so the printed lines add up to the printed total),
// its billed lines and its QR code.

#include "core/service_locator.h"
#include "model/invoice_details_data.h"
#include "model/invoice_list_item.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/print/print_service.h"
#include "ui/screens/invoice/invoice_screen.h"
#include "ui/screens/invoice/invoice_table_data_source.h"
#include "ui/screens/invoice/invoice_table_widget.h"
#include "ui/screens/invoice_details/invoice_details_screen.h"
#include "ui/screens/invoice_details/invoice_details_v2.h"
#include "ui/screens/invoice_details/invoice_items_block.h"
#include "ui/screens/invoice_details/invoice_totals_block.h"
#include "ui/widgets/page/status_pill.h"
#include "ui/widgets/pager/pager.h"
#include "ui/widgets/qr/qr_code_view.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/row_check_boxes.h"
#include "ui/widgets/table/row_selection.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class InvoiceScreensTest : public ScreenTest
{
protected:
    // Opens the list screen at 1440x900 and returns its table widget. Row-based checks rely on the
    // demo list's order, with the newest number first.
    InvoiceTableWidget *openList() { return open<InvoiceScreen>(QSize(1440, 900))->tableWidget(); }
};

TEST_F(InvoiceScreensTest, RowsShowTheirInvoiceWithTheStatusSwatch)
{
    InvoiceTableWidget *list = openList();
    // Row 4 is not checked. Colours carry full alpha because they are compared with rgba().
    const struct
    {
        int row;
        const char *number;
        const char *status;
        QRgb color;
        double amount;
    } rows[] = {{0, "#INS-0120010", "Paid", 0xFF4CAF50, 999},
                {1, "#INS-0120009", "Pending", 0xFFFF9800, 249},
                {2, "#INS-0120008", "Overdue", 0xFFF44336, 349},
                {3, "#INS-0120007", "Draft", 0xFF2196F3, 799},
                {5, "#INS-0120005", "Pending", 0xFFFF9800, 1499}};
    MaterialTableView *table = list->table();
    for (const auto &r : rows) {
        const InvoiceListItem &item = list->dataSource()->items().at(r.row);
        EXPECT_EQ(item.invoiceNumber, r.number);
        // Status and number are shown by index widgets set on the table. Amount and dates are read
        // as plain cell text.
        QWidget *cell
            = table->indexWidget(list->dataSource()->index(r.row, InvoiceTableDataSource::status));
        ASSERT_TRUE(cell) << r.number;
        auto *chip = cell->findChild<StatusPill *>();
        ASSERT_TRUE(chip) << r.number;
        EXPECT_EQ(chip->text(), r.status);
        EXPECT_EQ(chip->color().rgba(), r.color) << r.number;
        const QWidget *numberCell
            = table->indexWidget(list->dataSource()->index(r.row, InvoiceTableDataSource::id));
        ASSERT_TRUE(numberCell);
        EXPECT_TRUE(numberCell->findChild<QLabel *>()) << r.number;
        // Compared with amountText in its default form, so the currency format is not fixed here.
        // The next test fixes it with a US locale.
        EXPECT_EQ(list->dataSource()->cellText(r.row, InvoiceTableDataSource::amount),
                  InvoiceTableDataSource::amountText(r.amount));
    }
    // The two dates of row 0 are joined by " - ".
    EXPECT_EQ(list->dataSource()->cellText(0, InvoiceTableDataSource::dates),
              "Feb 2, 2025 - Feb 10, 2025");
}

TEST_F(InvoiceScreensTest, AmountsReadAsDollarsInAnEnglishLocale)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // With a US locale, an amount reads as a dollar sign, comma groups, two decimals and a
    // trailing USD.
    const std::pair<double, const char *> cases[]
        = {{999, "$999.00 USD"}, {1499, "$1,499.00 USD"}, {1199, "$1,199.00 USD"}};
    for (const auto &[amount, text] : cases)
        EXPECT_EQ(InvoiceTableDataSource::amountText(amount, us), text);
}

TEST_F(InvoiceScreensTest, SelectAllSelectsEveryRowFromNoneOrSomeAndClearsFromAll)
{
    InvoiceTableWidget *list = openList();
    RowCheckBoxes *boxes = list->checkBoxes();
    RowSelection *selection = list->selection();
    QCheckBox *all = boxes->selectAllBox();
    ASSERT_TRUE(all->isVisible());
    // Walks rows 0 to keys().size()−1, so there must be one row box per selection key.
    const auto everyRowChecked = [&](bool checked) {
        for (int row = 0; row < selection->keys().size(); ++row) {
            if (boxes->rowBox(row)->isChecked() != checked)
                return false;
        }
        return true;
    };

    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    all->click(); // none → all
    EXPECT_TRUE(everyRowChecked(true));
    EXPECT_EQ(all->checkState(), Qt::Checked);

    // Row 2 holds #INS-0120008. Unchecking it from all-selected gives the partial state.
    boxes->rowBox(2)->click(); // all → some
    EXPECT_FALSE(selection->isSelected("#INS-0120008"));
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
    // From partial, the box selects every row rather than clearing.
    all->click(); // some → all
    EXPECT_TRUE(everyRowChecked(true));
    EXPECT_EQ(selection->selected().size(), selection->keys().size());

    all->click(); // all → none
    EXPECT_TRUE(everyRowChecked(false));
    EXPECT_TRUE(selection->selected().isEmpty());
    EXPECT_EQ(all->checkState(), Qt::Unchecked);

    // Rows are kept in the order they were checked.
    boxes->rowBox(5)->click();
    // selected() lists keys in click order: row 5 (#INS-0120005) comes before row 1
    // (#INS-0120009), not in table order.
    boxes->rowBox(1)->click();
    EXPECT_EQ(selection->selected(), QStringList({"#INS-0120005", "#INS-0120009"}));
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
}

TEST_F(InvoiceScreensTest, PagerMovesOnlyItsHighlight)
{
    InvoiceTableWidget *list = openList();
    Pager *pager = list->pager();
    // Previous is off on page 1. Once page 2 is chosen, next turns off too, so there are two
    // pages.
    EXPECT_FALSE(pager->previousButton()->isEnabled());
    EXPECT_TRUE(pager->nextButton()->isEnabled());
    pager->numberButton(2)->click();
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_TRUE(pager->previousButton()->isEnabled());
    EXPECT_FALSE(pager->nextButton()->isEnabled());
    // After the page change, the text, row count and first row are unchanged. The data source
    // still holds every invoiceListItems entry.
    EXPECT_EQ(list->showingText()->text(), "Showing 1 to 8 of 10 invoices");
    EXPECT_EQ(list->dataSource()->rowCount(), int(invoiceListItems().size()));
    EXPECT_EQ(list->dataSource()->items().first().invoiceNumber, "#INS-0120010");
}

TEST_F(InvoiceScreensTest, HeaderStacksInWindowsUpTo850Wide)
{
    InvoiceTableWidget *list = openList();
    // 850 is the widest stacked width and 851 the narrowest single-row width. The cases are
    // unordered, so the resizes cross the threshold in both directions.
    const std::pair<int, bool> cases[] = {{851, true}, {850, false}, {1440, true}, {390, false}};
    for (const auto &[width, oneRow] : cases) {
        resizeWindow(QSize(width, 900));
        EXPECT_EQ(list->headerInOneRow(), oneRow) << width;
    }
}

TEST_F(InvoiceScreensTest, DetailsTotalsAreTheFiguresOfTheTotalsRoutine)
{
    auto *screen = open<InvoiceDetailsScreen>(QSize(1440, 900));
    InvoiceTotalsBlock *totals = screen->document()->totalsBlock();
    // The expected texts come from the totals routine. The percent labels here read "5%" and "7%",
    // while the PDF prints 5.0% and 7.0%.
    const InvoiceTotals figures = demoInvoiceDetails().totals();
    const std::pair<const char *, QString> rows[]
        = {{"Subtotal", invoiceAmountText(figures.subtotal)},
           {"Shipping", QStringLiteral("Free")},
           {"Discount (5%)", QStringLiteral("-") + invoiceAmountText(figures.discount)},
           {"Tax (7%)", invoiceAmountText(figures.tax)},
           {"Total", invoiceAmountText(figures.total)}};
    for (const auto &[label, value] : rows) {
        QLabel *shown = totals->valueOf(label);
        ASSERT_TRUE(shown) << label;
        EXPECT_EQ(shown->text(), value) << label;
    }
    // The shown lines add up to the shown total, in cents.
    const QLocale system = QLocale::system();
    // Strips the group separator and the minus sign, parses with the system locale and rounds
    // ×100. For the demo: 127000 − 6350 + 8446 = 129096.
    const auto cents = [&](const char *label) {
        QString text = totals->valueOf(label)->text();
        text.remove(system.groupSeparator());
        text.remove(QLatin1Char('-'));
        return qRound64(system.toDouble(text) * 100);
    };
    EXPECT_EQ(cents("Subtotal") - cents("Discount (5%)") + cents("Tax (7%)"), cents("Total"));
    // The tax is taken on the discounted subtotal: 7 % of 1206.50 is 84.46 (not 88.90).
    EXPECT_EQ(figures.tax, 8446);
}

TEST_F(InvoiceScreensTest, DetailsShowTheBilledLinesAndTheQrCode)
{
    auto *screen = open<InvoiceDetailsScreen>(QSize(1440, 900));
    InvoiceItemsBlock *items = screen->document()->itemsBlock();
    const char *headings[] = {"#", "PRODUCT DETAILS", "QTY", "UNIT PRICE", "TOTAL"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(items->cellText(0, c), headings[c]);
    // Row 0 is the heading and row 2 the second item. invoiceAmountText takes cents: 5000 is the
    // unit price, and 60000 = 12 × 5000.
    EXPECT_EQ(items->cellText(2, 0), "02");
    EXPECT_EQ(items->cellText(2, 1), "Node.js API Development");
    EXPECT_EQ(items->cellText(2, 2), "12");
    EXPECT_EQ(items->cellText(2, 3), invoiceAmountText(5000));
    EXPECT_EQ(items->cellText(2, 4), invoiceAmountText(60000));

    QrCodeView *qr = screen->document()->qrCode();
    EXPECT_EQ(qr->text(), "Invoice #INS-0120001");
    EXPECT_EQ(qr->accessibleName(), "QR code");
    EXPECT_FALSE(qr->matrix().isEmpty());
    // The QR view is fixed at 80x80, and its matrix must not be empty.
    EXPECT_EQ(qr->size(), QSize(80, 80));
    EXPECT_LE(screen->document()->width(), InvoiceDetailsScreen::kMaximumWidth);
}

TEST_F(InvoiceScreensTest, DetailsStackTheirRowsOnPhones)
{
    auto *screen = open<InvoiceDetailsScreen>(QSize(390, 844));
    InvoiceDetailsV2 *document = screen->document();
    // At 390 wide the rows stack and the totals fit within the document. Widening the same screen
    // to 1440 lays them out in rows with the totals at kWidth.
    EXPECT_FALSE(document->inRows());
    EXPECT_LE(document->totalsBlock()->width(), document->width());
    resizeWindow(QSize(1440, 900));
    EXPECT_TRUE(document->inRows());
    EXPECT_EQ(document->totalsBlock()->width(), InvoiceTotalsBlock::kWidth);
}

TEST_F(InvoiceScreensTest, PrintHandsTheInvoiceToThePrintService)
{
    // Static because the registered service outlives the test in the locator. It is registered
    // only if absent; if another test registered it first, that reporter is used and failures
    // stays empty.
    static QStringList failures;
    if (!serviceLocator.isRegistered<PrintService>())
        serviceLocator.registerSingleton(
            std::make_shared<PrintService>([](const QString &message) { failures << message; }));
    PrintService &service = serviceLocator.get<PrintService>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("invoice.pdf"));
    service.setOutputFile(path);
    auto *screen = open<InvoiceDetailsScreen>(QSize(1440, 900));
    screen->downloadButton()->click();
    // Download writes nothing at the output path.
    EXPECT_FALSE(QFile::exists(path)) << "Download does nothing";
    screen->printButton()->click();
    // The output path is cleared so later users of the shared service do not write here. The test
    // expects the file to exist right after the print click.
    service.setOutputFile(QString());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

} // namespace
