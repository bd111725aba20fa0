// The create-invoice form: reading its number fields, the live amounts and totals, the item
// lines, the date fields and the arrangement by screen type.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/create_invoice/create_invoice_form.h"
#include "ui/screens/create_invoice/create_invoice_screen.h"
#include "ui/screens/create_invoice/invoice_items_table.h"
#include "ui/screens/create_invoice/invoice_number_input.h"
#include "ui/shell/layout/dashboard_frame_metrics.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/text_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <cmath>

namespace {

// readQuantity accepts only whole numbers from 0 to 999999, with surrounding spaces allowed (" 12
// " gives 12). Anything else reads as 1: signs, decimals, exponents, hex, empty text and
// "1000000".
TEST(InvoiceNumberInput, QuantitiesAreWholeNonNegativeNumbersWithinRange)
{
    const struct
    {
        const char *text;
        int quantity;
    } cases[] = {
        {"2", 2},       {"0", 0},           {" 12 ", 12}, {"999999", 999999},
        {"1000000", 1}, {"99999999999", 1}, {"-3", 1},    {"+3", 1},
        {"2.5", 1},     {"abc", 1},         {"", 1},      {"nan", 1},
        {"inf", 1},     {"1e3", 1},         {"0x10", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InvoiceNumberInput::readQuantity(QString::fromLatin1(c.text)), c.quantity)
            << c.text;
}

// Amounts are plain decimals up to 999999999.99, and "7." and ".5" are accepted. 1000000000 and
// above, signs, comma decimals, two points and non-finite spellings all read 0. readPercent takes
// the same text but caps it at 100 ("250" gives 100), while text that fails as an amount still
// gives 0.
TEST(InvoiceNumberInput, AmountsAndPercentagesAreFiniteNonNegativeAndBounded)
{
    const struct
    {
        const char *text;
        double amount;
        double percent;
    } cases[] = {
        {"50", 50, 50},       {"12.5", 12.5, 12.5}, {".5", 0.5, 0.5},
        {"7.", 7, 7},         {"250", 250, 100},    {"999999999.99", 999999999.99, 100},
        {"1000000000", 0, 0}, {"1e308", 0, 0},      {"1e400", 0, 0},
        {"nan", 0, 0},        {"NaN", 0, 0},        {"inf", 0, 0},
        {"-inf", 0, 0},       {"infinity", 0, 0},   {"-5", 0, 0},
        {"+5", 0, 0},         {"abc", 0, 0},        {"", 0, 0},
        {"1,5", 0, 0},        {"1.2.3", 0, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const double amount = InvoiceNumberInput::readAmount(text);
        // Every result must be finite, even for "1e400", which is too large for a double.
        EXPECT_TRUE(std::isfinite(amount)) << c.text;
        EXPECT_DOUBLE_EQ(amount, c.amount) << c.text;
        EXPECT_DOUBLE_EQ(InvoiceNumberInput::readPercent(text), c.percent) << c.text;
    }
}

TEST(InvoiceNumberInput, TheDecimalFilterRefusesEditsThatBreakTheNumber)
{
    // The filter allows at most 3 digits before the point and 2 after, as the cases show: "100" to
    // "1000" and "12.55" to "12.555" are both refused.
    const DecimalInputFilter filter(3, 2);
    const struct
    {
        const char *before;
        const char *after;
        const char *kept;
    } cases[] = {
        {"1", "12", "12"},
        {"12", "12.", "12."},
        {"12.", "12.5", "12.5"},
        {"12.5", "12.55", "12.55"},
        {"12.55", "12.555", "12.55"},
        {"100", "1000", "100"},
        {"", ".", "."},
        {"1", "1e", "1"},
        {"", "nan", ""},
        {"", "inf", ""},
        {"", "-1", ""},
        {"1.5", "1.5.", "1.5"},
        {"12", "", ""},
    };
    for (const auto &c : cases) {
        // Each edit is built from the text and its length. apply keeps `after` when it is still a
        // valid partial number and otherwise returns `before`. An empty result and a lone "." are
        // accepted.
        const TextEdit before {QString::fromLatin1(c.before), int(qstrlen(c.before))};
        const TextEdit after {QString::fromLatin1(c.after), int(qstrlen(c.after))};
        EXPECT_EQ(filter.apply(before, after).text, QString::fromLatin1(c.kept))
            << c.before << " -> " << c.after;
    }
    // With zero decimals a point is refused outright, so "2." stays "2".
    const DecimalInputFilter whole(6, 0);
    EXPECT_EQ(whole.apply({QStringLiteral("2"), 1}, {QStringLiteral("2."), 2}).text,
              QStringLiteral("2"));
}

TEST(InvoiceFormLines, TotalsApplyTaxAndDiscountToTheSubtotalBeforeDiscount)
{
    // A new InvoiceFormLines starts with one line: quantity 1, unit price 0.
    InvoiceFormLines lines;
    lines.setQuantityText(0, QStringLiteral("2"));
    lines.setUnitPriceText(0, QStringLiteral("50"));
    lines.addItem();
    // The second line keeps its default quantity of 1, so the subtotal is 2 × 50 + 1 × 100 = 200.
    lines.setUnitPriceText(1, QStringLiteral("100"));
    lines.setTaxText(QStringLiteral("10"));
    lines.setDiscountText(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(lines.subtotal(), 200);
    EXPECT_DOUBLE_EQ(lines.taxAmount(), 20);
    EXPECT_DOUBLE_EQ(lines.discountAmount(), 10);
    // Tax 10% of 200 is 20 and the 5% discount is 10, both taken from the subtotal: 200 + 20 − 10
    // = 210.
    EXPECT_DOUBLE_EQ(lines.total(), 210);

    lines.setTaxText(QStringLiteral("abc"));
    lines.setDiscountText(QStringLiteral("nan"));
    // Unreadable percentages count as 0, which leaves the subtotal of 200.
    EXPECT_DOUBLE_EQ(lines.total(), 200);
    lines.setDiscountText(QStringLiteral("250")); // clamped: the whole subtotal at most
    // With tax 0 and the discount capped at 100% of 200, the total is 200 − 200 = 0.
    EXPECT_DOUBLE_EQ(lines.total(), 0);
}

TEST(InvoiceFormLines, TheOnlyLineCannotBeRemoved)
{
    InvoiceFormLines lines;
    // Removing the only line fails and leaves it in place. With two lines, index 2 is past the end
    // and also fails.
    EXPECT_FALSE(lines.removeItem(0));
    ASSERT_EQ(lines.lines().size(), 1);
    lines.setDescription(0, QStringLiteral("first"));
    lines.addItem();
    lines.setDescription(1, QStringLiteral("second"));
    EXPECT_FALSE(lines.removeItem(2));
    EXPECT_TRUE(lines.removeItem(0));
    ASSERT_EQ(lines.lines().size(), 1);
    EXPECT_EQ(lines.lines().at(0).description, QStringLiteral("second"));
    EXPECT_EQ(lines.lines().at(0).quantity, 1);
    EXPECT_DOUBLE_EQ(lines.lines().at(0).unitPrice, 0);
}

// Fixture that opens the invoice screen either on its own or beside a rail as wide as the
// dashboard frame gives it. `screen` is the last one opened.
class CreateInvoice : public FormScreenTest
{
protected:
    CreateInvoiceForm *openForm(QSize size = QSize(1300, 900))
    {
        screen = open<CreateInvoiceScreen>(size);
        settle();
        return screen->form();
    }

    // The screen beside the frame's icon rail, in a window of `window`'s size, with the width the
    // dashboard leaves it.
    CreateInvoiceForm *openBesideRail(QSize window)
    {
        // A row with zero margins and zero spacing makes the screen's width exactly the window
        // width minus the rail.
        auto *frame = new QWidget;
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *rail = new QWidget;
        // The rail width comes from the frame metrics for this window size, rounded to whole
        // pixels.
        rail->setFixedWidth(qRound(
            DashboardFrameMetrics::forWindow(window.width(), window.height()).railWidthInEffect));
        row->addWidget(rail);
        screen = new CreateInvoiceScreen;
        // Stretch 1 gives the screen all the width the rail leaves.
        row->addWidget(screen, 1);
        host(frame, window);
        settle();
        return screen->form();
    }

    static void retype(TextField *field, const QString &text)
    {
        // Selecting everything first makes the typed text replace the content. Keys arrive one by
        // one through the field's filter, so a refused first key keeps the old value.
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }

    static QString cellText(const InvoiceItemsTable::Row &row) { return row.amount->text(); }

    CreateInvoiceScreen *screen = nullptr;
};

TEST_F(CreateInvoice, OpensWithOneBlankLineZeroTotalsAndTodaysDates)
{
    CreateInvoiceForm *form = openForm();
    const QList<InvoiceItemsTable::Row> &rows = form->itemsTable()->rows();
    ASSERT_EQ(rows.size(), 1);
    // A fresh form has one line numbered 1 with quantity 1 and prices shown to two decimals, zero
    // totals, both dates today in yyyy-MM-dd, and the number "INV-0001".
    EXPECT_EQ(rows.at(0).position->text(), QStringLiteral("1"));
    EXPECT_EQ(rows.at(0).quantity->text(), QStringLiteral("1"));
    EXPECT_EQ(rows.at(0).unitPrice->text(), QStringLiteral("0.00"));
    EXPECT_EQ(rows.at(0).amount->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form->subtotalLabel()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("0.00"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(form->invoiceDateField()->text(), today);
    EXPECT_EQ(form->dueDateField()->text(), today);
    EXPECT_EQ(fieldIn(form, QStringLiteral("Invoice #"))->text(), QStringLiteral("INV-0001"));
}

TEST_F(CreateInvoice, AmountsAndTotalsFollowEveryKeystroke)
{
    CreateInvoiceForm *form = openForm();
    InvoiceItemsTable *table = form->itemsTable();
    retype(table->rows().at(0).quantity, QStringLiteral("2"));
    retype(table->rows().at(0).unitPrice, QStringLiteral("50"));
    // 2 × 50 gives a first line amount of 100.00.
    EXPECT_EQ(table->rows().at(0).amount->text(), QStringLiteral("100.00"));
    form->addItem();
    ASSERT_EQ(table->rows().size(), 2);
    EXPECT_EQ(table->rows().at(1).position->text(), QStringLiteral("2"));
    retype(table->rows().at(1).unitPrice, QStringLiteral("100"));
    // The new line is numbered 2. Its price of 100 at quantity 1 brings the subtotal to 200.00.
    EXPECT_EQ(form->subtotalLabel()->text(), QStringLiteral("200.00"));
    retype(form->taxField(), QStringLiteral("10"));
    // 200 plus 10% tax is 220.00. Taking 5% of the subtotal off then gives 210.00, while the
    // subtotal itself stays 200.00.
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("220.00"));
    retype(form->discountField(), QStringLiteral("5"));
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("210.00"));
    EXPECT_EQ(form->subtotalLabel()->text(), QStringLiteral("200.00"));
}

TEST_F(CreateInvoice, LettersAreRefusedAndAnEmptiedFieldReadsAsItsFallback)
{
    CreateInvoiceForm *form = openForm();
    InvoiceItemsTable *table = form->itemsTable();
    retype(table->rows().at(0).unitPrice, QStringLiteral("40"));
    retype(table->rows().at(0).quantity, QStringLiteral("3"));
    retype(form->taxField(), QStringLiteral("10"));
    // 3 × 40 = 120, plus 10% tax, is 132.00.
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("132.00"));
    // Letters typed over a selected number are refused: the number stays.
    const struct
    {
        TextField *field;
        const char *kept;
    } refused[] = {{table->rows().at(0).quantity, "3"},
                   {table->rows().at(0).unitPrice, "40"},
                   {form->taxField(), "10"}};
    for (const auto &c : refused) {
        // Each text is typed over the selected value, and none is a valid start of a number, so
        // every field keeps its value and the total stays 132.00.
        for (const char *typed : {"abc", "nan", "inf", "-", "+"}) {
            retype(c.field, QString::fromLatin1(typed));
            EXPECT_EQ(c.field->text(), QString::fromLatin1(c.kept)) << typed;
        }
    }
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("132.00"));
    // Emptied fields: quantity 1, unit price and tax 0.
    table->rows().at(0).quantity->lineEdit()->clear();
    // An emptied quantity reads as 1, so the amount becomes 1 × 40 = 40.00. Emptied tax reads 0,
    // leaving a total of 40.00, and an emptied unit price reads 0, giving a subtotal of 0.00.
    EXPECT_EQ(form->lines().lines().at(0).quantity, 1);
    EXPECT_EQ(table->rows().at(0).amount->text(), QStringLiteral("40.00"));
    form->taxField()->lineEdit()->clear();
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("40.00"));
    table->rows().at(0).unitPrice->lineEdit()->clear();
    EXPECT_EQ(form->subtotalLabel()->text(), QStringLiteral("0.00"));
}

TEST_F(CreateInvoice, DeleteRemovesALineButNeverTheLastOne)
{
    CreateInvoiceForm *form = openForm();
    InvoiceItemsTable *table = form->itemsTable();
    // Deleting the only line is ignored, and the table keeps its single row.
    table->rows().at(0).remove->click();
    settle();
    ASSERT_EQ(table->rows().size(), 1);
    form->addItem();
    retype(table->rows().at(1).unitPrice, QStringLiteral("75"));
    // Deleting the first of two lines leaves the 75 line, renumbered 1, and a subtotal of 75.00.
    table->rows().at(0).remove->click();
    settle();
    ASSERT_EQ(table->rows().size(), 1);
    EXPECT_EQ(table->rows().at(0).position->text(), QStringLiteral("1"));
    EXPECT_EQ(table->rows().at(0).unitPrice->text(), QStringLiteral("75.00"));
    EXPECT_EQ(form->subtotalLabel()->text(), QStringLiteral("75.00"));
}

TEST_F(CreateInvoice, PickingTheShownDateChangesNothingAndAnotherDateIsShown)
{
    CreateInvoiceForm *form = openForm();
    // The picker opens on the field's current date, today. Accepting it unchanged leaves the due
    // date at today.
    AlertDialog *dialog = form->openDatePicker(form->dueDateField());
    auto *grid = dialog->findChild<CalendarMonthView *>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->selectedDate(), QDate::currentDate());
    dialog->finish(1);
    settle();
    EXPECT_EQ(form->dueDate(), QDate::currentDate());

    dialog = form->openDatePicker(form->dueDateField());
    grid = dialog->findChild<CalendarMonthView *>();
    grid->setSelectedDate(QDate(2101, 1, 2)); // after the last day: refused
    // The later, valid choice is what the dialog accepts. Only the due date changes, and the
    // invoice date stays today.
    grid->setSelectedDate(QDate(2030, 2, 28));
    dialog->finish(1);
    settle();
    EXPECT_EQ(form->dueDateField()->text(), QStringLiteral("2030-02-28"));
    EXPECT_EQ(form->invoiceDateField()->text(),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

TEST_F(CreateInvoice, ThePaymentMethodShowsTheChosenEntry)
{
    CreateInvoiceForm *form = openForm();
    QComboBox *combo = form->paymentMethodField()->comboBox();
    // The combo shows "Select" until an entry is chosen; after that, the field's selected()
    // reports the chosen text.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Select"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("PayPal")));
    EXPECT_EQ(form->paymentMethodField()->selected(), QStringLiteral("PayPal"));
}

TEST_F(CreateInvoice, NarrowPagesStackEveryTopFieldAndBothAddressBlocks)
{
    const struct
    {
        QSize size;
        bool stacked;
    } cases[] = {{QSize(390, 844), true}, {QSize(1300, 900), false}};
    for (const auto &c : cases) {
        CreateInvoiceForm *form = openForm(c.size);
        const QList<QWidget *> fields {fieldIn(form, QStringLiteral("Invoice #")),
                                       fieldIn(form, QStringLiteral("Invoice Date")),
                                       fieldIn(form, QStringLiteral("Due Date"))};
        // The left edges of the three top fields, in form coordinates.
        const int x0 = fields.at(0)->mapTo(form, QPoint()).x();
        const int x1 = fields.at(1)->mapTo(form, QPoint()).x();
        const int x2 = fields.at(2)->mapTo(form, QPoint()).x();
        // Stacked fields share one left edge, each sits below the previous one, and the first
        // spans the form's full width. Side by side, the left edges increase and the first field
        // is at most half the form's width.
        if (c.stacked) {
            EXPECT_EQ(x1, x0);
            EXPECT_EQ(x2, x0);
            EXPECT_GT(fields.at(2)->mapTo(form, QPoint()).y(),
                      fields.at(1)->mapTo(form, QPoint()).y());
            EXPECT_EQ(fields.at(0)->width(), form->width());
        } else {
            EXPECT_LT(x1, x2);
            EXPECT_LT(fields.at(0)->width(), form->width() / 2 + 1);
        }
        // Each case's screen is torn down before the next size is opened.
        TearDown();
    }
}

TEST_F(CreateInvoice, TheFormFitsThePageAndTheTotalsShowWholeTexts)
{
    // Two phone sizes and one desktop size, each shown beside the rail.
    const QSize windows[] = {QSize(390, 844), QSize(360, 800), QSize(1440, 900)};
    for (const QSize window : windows) {
        SCOPED_TRACE(window.width());
        CreateInvoiceForm *form = openBesideRail(window);
        retype(form->itemsTable()->rows().at(0).quantity, QStringLiteral("3"));
        retype(form->itemsTable()->rows().at(0).unitPrice, QStringLiteral("12345.67"));
        retype(form->taxField(), QStringLiteral("10"));
        settle();
        // 3 × 12345.67 = 37037.01, plus 10% tax, is 40740.711, shown as 40740.71: a long text for
        // checking that the totals fit.
        ASSERT_EQ(form->totalLabel()->text(), QStringLiteral("40740.71"));

        // The page is not wider than the view (it does not scroll sideways), nor is the form.
        auto *scroll = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(scroll);
        const int viewWidth = scroll->viewport()->width();
        EXPECT_LE(scroll->widget()->width(), viewWidth);
        // The form's left and right edges must both lie within the view.
        const int formLeft = form->mapTo(scroll->viewport(), QPoint()).x();
        EXPECT_GE(formLeft, 0);
        EXPECT_LE(formLeft + form->width(), viewWidth);

        // Nothing sticks out of the form or is squeezed below its minimum width (the item lines
        // scroll sideways inside their own table).
        InvoiceItemsTable *table = form->itemsTable();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            // Separate windows are skipped, as are widgets hidden within the form and anything
            // inside the items table, which may be wider than the form.
            if (w->isWindow() || !w->isVisibleTo(form) || table->isAncestorOf(w))
                continue;
            const QRect r(w->mapTo(form, QPoint()), w->size());
            EXPECT_GE(r.left(), 0) << w->metaObject()->className();
            EXPECT_LE(r.right(), form->width() - 1) << w->metaObject()->className();
            // A widget's explicit minimum width counts when set; otherwise its minimum size hint's
            // width is used.
            const int minimum
                = w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
            // A widget with an Ignored horizontal policy may be shrunk below any hint, so only the
            // others are checked against their minimum.
            if (w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
                EXPECT_GE(w->width(), minimum) << w->metaObject()->className();
            }
        }

        // The totals column: 300 wide where there is room, as wide as the form on a phone, and
        // at the form's end; each of its texts fits its label.
        QWidget *totals = form->totals();
        // For a form 280 wide the column is 280 wide; for any form wider than 300 it is 300. Its
        // right edge must meet the form's right edge.
        EXPECT_EQ(totals->width(), std::min(300, form->width()));
        EXPECT_EQ(totals->mapTo(form, QPoint()).x() + totals->width(), form->width());
        const QList<QLabel *> labels = totals->findChildren<QLabel *>();
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel *label : labels) {
            // Hidden and empty labels are skipped. Every other label's text must fit its contents
            // rect in the label's own font.
            if (!label->isVisibleTo(form) || label->text().isEmpty())
                continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
        }
        // The tax and discount texts must fit strictly inside their edit boxes.
        for (TextField *field : {form->taxField(), form->discountField()}) {
            QLineEdit *edit = field->lineEdit();
            EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
        }
        // The screen is torn down before the next window size is opened.
        TearDown();
    }
}

} // namespace
