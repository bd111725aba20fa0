// The invoice records: the one totals routine (each amount rounded to cents before it is added,
// tax on the discounted subtotal), the amount, date and percent texts, the demonstration invoice
// and the list's rows with their status colours.

#include "model/invoice_details_data.h"
#include "model/invoice_list_item.h"

#include <gtest/gtest.h>

namespace {

struct TotalsCase
{
    const char *name;
    double subtotal, shipping, discountPercent, taxPercent;
    qint64 discount, tax, total; // cents
};

class InvoiceTotalsTest : public testing::TestWithParam<TotalsCase>
{
};

TEST_P(InvoiceTotalsTest, RoundsEachAmountToCentsBeforeAddingIt)
{
    const TotalsCase &c = GetParam();
    const InvoiceTotals totals
        = invoiceTotals(c.subtotal, c.shipping, c.discountPercent, c.taxPercent);
    EXPECT_EQ(totals.subtotal, qint64(std::llround(c.subtotal * 100)));
    EXPECT_EQ(totals.discount, c.discount);
    EXPECT_EQ(totals.tax, c.tax);
    EXPECT_EQ(totals.total, c.total);
    EXPECT_EQ(totals.subtotal - totals.discount + totals.shipping + totals.tax, totals.total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceTotalsTest,
    testing::Values(
        // 63.50 off, 7 % of 1206.50 = 84.455 rounds up to 84.46; the total is the sum of the lines.
        TotalsCase {"DemonstrationInvoice", 1270, 0, 5, 7, 6350, 8446, 129096},
        // 5 % of 100.10 is 5.005 exactly, which a product of doubles may hold just below the half.
        TotalsCase {"HalfCentTaxRoundsUp", 100.10, 0, 0, 5, 0, 501, 10511},
        TotalsCase {"FractionalDiscount", 200, 0, 12.5, 10, 2500, 1750, 19250},
        // 33.33 % of 10.00 is 3.333, rounded down to 3.33 before the tax is taken on the rest.
        TotalsCase {"DiscountRoundsDown", 10, 0, 33.33, 10, 333, 67, 734},
        TotalsCase {"ShippingIsAddedUntaxed", 1000, 15, 0, 10, 0, 10000, 111500},
        TotalsCase {"NothingOff", 1270, 0, 0, 0, 0, 0, 127000}),
    [](const testing::TestParamInfo<TotalsCase> &info) { return std::string(info.param.name); });

TEST(InvoiceDetailsDataTest, DemonstrationInvoiceShowsLinesThatAddUpToItsTotal)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const InvoiceDetailsPdfData invoice = demoInvoiceDetails();
    const InvoiceTotals totals = invoice.totals();
    EXPECT_EQ(invoiceAmountText(totals.subtotal, us), "1,270.00");
    EXPECT_EQ(invoiceAmountText(totals.discount, us), "63.50");
    EXPECT_EQ(invoiceAmountText(totals.tax, us), "84.46");
    EXPECT_EQ(invoiceAmountText(totals.total, us), "1,290.96");
    EXPECT_DOUBLE_EQ(invoice.taxAmount(), 84.46);
    EXPECT_DOUBLE_EQ(invoice.total(), 1290.96);
    EXPECT_DOUBLE_EQ(invoice.discountAmount(), 63.5);

    // The stored subtotal is the sum of the line totals of the demonstration invoice.
    qint64 lines = 0;
    for (const InvoiceDetailsItem &item : invoice.items)
        lines += invoiceLineTotal(item);
    EXPECT_EQ(lines, totals.subtotal);
    EXPECT_EQ(invoiceAmountText(invoiceLineTotal(invoice.items.at(1)), us), "600.00");
}

TEST(InvoiceDetailsDataTest, TextsFollowTheGivenLocale)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const InvoiceDetailsPdfData invoice = demoInvoiceDetails();
    EXPECT_EQ(invoiceDateText(invoice.invoiceDate, us), "20 Apr 2025");
    EXPECT_EQ(invoiceDateText(invoice.dueDate, us), "05 May 2025");
    EXPECT_EQ(invoiceAmountText(127000, de), "1.270,00");
    EXPECT_EQ(invoiceAmountText(99900, us), "999.00");
}

TEST(InvoiceDetailsDataTest, PercentLabelsAlwaysHaveAFraction)
{
    const std::pair<double, const char *> cases[]
        = {{5, "5.0"}, {7, "7.0"}, {12.5, "12.5"}, {0, "0.0"}, {33.33, "33.33"}};
    for (const auto &[percent, text] : cases)
        EXPECT_EQ(invoicePercentText(percent), text) << percent;
}

TEST(InvoiceListItemTest, RowsCarryTheSwatchOfTheirStatus)
{
    const std::pair<const char *, std::uint32_t> swatches[] = {{"Paid", 0xFF4CAF50},
                                                               {"Pending", 0xFFFF9800},
                                                               {"Overdue", 0xFFF44336},
                                                               {"Draft", 0xFF2196F3}};
    for (const auto &[status, color] : swatches)
        EXPECT_EQ(invoiceStatusColor(status), color) << status;

    const QList<InvoiceListItem> &items = invoiceListItems();
    const char *numbers[] = {"#INS-0120010", "#INS-0120009", "#INS-0120008", "#INS-0120007",
                             "#INS-0120006", "#INS-0120005", "#INS-0120004", "#INS-0120003"};
    const char *statuses[]
        = {"Paid", "Pending", "Overdue", "Draft", "Paid", "Pending", "Draft", "Paid"};
    ASSERT_EQ(items.size(), std::size(numbers));
    for (int i = 0; i < items.size(); ++i) {
        const InvoiceListItem &item = items.at(i);
        EXPECT_EQ(item.invoiceNumber, numbers[i]);
        EXPECT_EQ(item.status, statuses[i]);
        EXPECT_EQ(item.statusColor, invoiceStatusColor(item.status)) << i;
        EXPECT_EQ(item.iconColor, item.statusColor) << i;
        EXPECT_EQ(item.clientAvatar, QStringLiteral("avatars/avatar-%1").arg(i + 1));
    }
    EXPECT_EQ(items.at(0).createDate, "Feb 2, 2025");
    EXPECT_EQ(items.at(0).endDate, "Feb 10, 2025");
    EXPECT_EQ(items.at(5).amount, 1499);
}

} // namespace
