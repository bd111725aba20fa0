/*
 * Builds the invoice-creation form as a fixed column of sections: header, top fields, address
 * blocks, items table, totals and notes. The item lines and the tax and discount texts live in
 * m_lines. Every change to them, whether from the table, the add button or the two percent fields,
 * ends in refreshTotals(), which rewrites the subtotal and total labels. The two date fields are
 * read-only. A suffix click, or an activation caught by the event filter on their line edits,
 * opens a date picker, and a picked date comes back through setInvoiceDate() or setDueDate(). The
 * rows recorded in m_responsiveRows change direction when setScreenType() crosses to or from
 * mobile.
 */
#include "ui/screens/create_invoice/create_invoice_form.h"

#include "ui/screens/create_invoice/invoice_items_table.h"
#include "ui/screens/create_invoice/invoice_number_input.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_area.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace {
constexpr int kGap = 16;
constexpr int kLogoHeight = 50;
constexpr int kTotalsWidth = 300;
constexpr int kTotalValueWidth = 120;
constexpr int kPhoneCodeWidth = 120;
constexpr int kPhoneGap = 8;
// A line edit keeps 2 on each side of its text, and 1 for the cursor.
constexpr int kLineEditMargins = 5;
const QString kPhoneHint = QStringLiteral("Phone Number");
// These bounds are passed with every date picker this form opens.
const QDate kFirstDate(2000, 1, 1);
const QDate kLastDate(2101, 1, 1);

ThemedLabel *heading(const QString &text)
{
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::titleMedium);
    label->setPixelSize(16);
    label->setBold(true);
    return label;
}

LabeledTextField *textField(const QString &label, const QString &hint = {})
{
    auto *field = LabeledTextField::create({.label = label, .hint = hint});
    field->label()->setWeight(QFont::Medium);
    return field;
}

LabeledTextArea *textArea(const QString &label, int lines)
{
    auto *area = new LabeledTextArea(label, lines);
    area->label()->setWeight(QFont::Medium);
    return area;
}

LabeledDropdown *dropdown(const QString &label, const QStringList &items, const QString &value)
{
    auto *field = new LabeledDropdown(label, items);
    // The phone code drop-down is built with an empty label, so label() is checked before use.
    if (field->label())
        field->label()->setWeight(QFont::Medium);
    field->select(value);
    return field;
}

// A row on tablet and desktop, a column on mobile; children in equal widths.
QBoxLayout *responsiveRow(QWidget *host, bool row)
{
    auto *layout = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    return layout;
}

TextField *percentField()
{
    auto *field = new TextField;
    field->setBorder(TextField::Border::outline);
    field->setText(QStringLiteral("0.00"));
    field->lineEdit()->setAlignment(Qt::AlignRight);
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The attached DecimalInputFilter restricts what can be typed into the line edit.
    InputFilter::attach(field->lineEdit(), std::make_shared<DecimalInputFilter>(3, 2));
    return field;
}

// The totals column: 300 wide where the card has room for it, as wide as the card on narrower
// pages (it is laid out aligned to the end, which gives it its preferred width at most).
class TotalsColumn : public QWidget
{
public:
    // Only the width is overridden; the height still comes from the column layout inside.
    QSize sizeHint() const override { return {kTotalsWidth, QWidget::sizeHint().height()}; }
};

// The phone row: the country-code drop-down, 120 wide, and the number field filling the rest.
// On a row too narrow for both, the drop-down gives way (down to its own minimum) so that the
// number field keeps the room its hint needs.
class PhoneRow : public QWidget
{
public:
    PhoneRow(QWidget *code, TextField *number)
        : m_code(code)
        , m_number(number)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kPhoneGap);
        row->addWidget(code, 0, Qt::AlignTop);
        row->addWidget(number, 1, Qt::AlignTop);
        // Starts at the full 120, and fit() narrows it later when the row is short.
        code->setFixedWidth(kPhoneCodeWidth);
    }

    QSize minimumSizeHint() const override
    {
        // The minimum is the code's smallest width, plus the gap, plus what the number field
        // needs. The row therefore never shrinks below the point where fit() can still keep the
        // hint visible.
        return {codeMinimum() + kPhoneGap + numberMinimum(), QWidget::minimumSizeHint().height()};
    }

protected:
    bool event(QEvent *event) override
    {
        // Both cases re-fit. A resize changes the room, and a layout request may follow changes in
        // the children's minimum sizes.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            fit();
        return QWidget::event(event);
    }

private:
    int codeMinimum() const
    {
        // Capped at 120 so that it never exceeds the clamp's upper bound in fit(). The drop-down's
        // layout minimum is used when it has a layout, and its minimumSizeHint otherwise.
        return std::min(kPhoneCodeWidth,
                        m_code->layout() ? m_code->layout()->minimumSize().width()
                                         : m_code->minimumSizeHint().width());
    }

    // The hint's own width inside the field's content padding.
    int numberMinimum() const
    {
        const quillary::EdgePadding pad = Theme::current().inputDecorationTheme.contentPadding;
        const int hint = m_number->lineEdit()->fontMetrics().horizontalAdvance(kPhoneHint);
        // Example: a content padding of 12 on each side and a hint 90 wide give 24 + 90 + 5 = 119,
        // unless the field's own minimum is larger.
        return std::max(m_number->minimumSizeHint().width(),
                        qCeil(pad.start + pad.end) + hint + kLineEditMargins);
    }

    void fit()
    {
        // Example: a row 300 wide with a number minimum of 119 leaves 300 - 8 - 119 = 173, which
        // is clamped down to 120. At 200 wide it leaves 73, which is raised to codeMinimum() if
        // that is larger.
        const int room = width() - kPhoneGap - numberMinimum();
        m_code->setFixedWidth(std::clamp(room, codeMinimum(), kPhoneCodeWidth));
    }

    QWidget *m_code;
    TextField *m_number;
};

bool isActivation(QEvent *event)
{
    // Only a left-button release or Space, Return or Enter counts as activation; other buttons and
    // keys are not treated as one.
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
}
} // namespace

CreateInvoiceForm::CreateInvoiceForm(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
    , m_invoiceDate(QDate::currentDate())
    , m_dueDate(QDate::currentDate())
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_buildHeader());
    column->addSpacing(32);
    column->addWidget(_buildTopForm());
    column->addSpacing(24);
    column->addWidget(_buildAddressForms());
    column->addSpacing(24);
    column->addWidget(_buildItemsTable());
    column->addSpacing(16);
    column->addWidget(_buildTotals(), 0, Qt::AlignRight);
    column->addSpacing(24);
    column->addWidget(_buildNotes());
    // Fills the subtotal and total labels once, because no change to m_lines has triggered it yet.
    refreshTotals();
}

QString CreateInvoiceForm::dateText(const QDate &date)
{
    // Year-month-day with zero-padded month and day; an invalid date gives an empty string.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

void CreateInvoiceForm::setScreenType(ScreenType screenType)
{
    // Sections are not rebuilt; only the recorded rows change direction, and PhoneRow and the
    // totals column stay as they are.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    const bool row = screenType != ScreenType::mobile;
    for (QBoxLayout *layout : std::as_const(m_responsiveRows))
        layout->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

QWidget *CreateInvoiceForm::_buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *logo = new AssetPicture(QStringLiteral("logo/app_logo"), kLogoHeight);
    // The width is fixed to the same 50 that is passed as the picture's height.
    logo->setFixedWidth(kLogoHeight);
    row->addWidget(logo);
    row->addStretch(1);
    auto *upload = new QPushButton(MaterialIcon::icon(QStringLiteral("upload_file")),
                                   QStringLiteral("Upload"));
    Material::setButtonKind(upload, Material::ButtonKind::outlined);
    row->addWidget(upload);
    return header;
}

QWidget *CreateInvoiceForm::_buildTopForm()
{
    // The direction is chosen from the screen type at build time; later changes go through
    // setScreenType().
    const bool row = m_screenType != ScreenType::mobile;
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);

    auto *first = new QWidget;
    QBoxLayout *firstRow = responsiveRow(first, row);
    auto *number = textField(QStringLiteral("Invoice #"));
    number->setText(QStringLiteral("INV-0001"));
    firstRow->addWidget(number, 1);
    firstRow->addWidget(dropdown(QStringLiteral("Currency"), {QStringLiteral("USD ($)")},
                                 QStringLiteral("USD ($)")),
                        1);

    auto *second = new QWidget;
    QBoxLayout *secondRow = responsiveRow(second, row);
    m_invoiceDateField = _buildDateField(QStringLiteral("Invoice Date"), m_invoiceDate);
    m_dueDateField = _buildDateField(QStringLiteral("Due Date"), m_dueDate);
    m_paymentMethod = dropdown(QStringLiteral("Payment Method"),
                               {QStringLiteral("Select"), QStringLiteral("Credit Card"),
                                QStringLiteral("PayPal"), QStringLiteral("Bank Transfer")},
                               QStringLiteral("Select"));
    secondRow->addWidget(m_invoiceDateField, 1);
    secondRow->addWidget(m_dueDateField, 1);
    secondRow->addWidget(m_paymentMethod, 1);
    // Recorded so that setScreenType() can flip them; the column stacking the two rows stays
    // vertical.
    m_responsiveRows << firstRow << secondRow;

    column->addWidget(first);
    column->addWidget(second);
    return form;
}

LabeledTextField *CreateInvoiceForm::_buildDateField(const QString &label, const QDate &date)
{
    auto *field = textField(label);
    field->setText(dateText(date));
    // Read-only, so the date changes only through the picker; the event filter installed next
    // turns a click or a key on the line edit into opening it.
    field->lineEdit()->setReadOnly(true);
    field->field()->setSuffixIcon(MaterialIcon::icon(QStringLiteral("calendar_today")));
    field->lineEdit()->installEventFilter(this);
    connect(field->field(), &TextField::suffixClicked, this,
            [this, field] { openDatePicker(field); });
    return field;
}

QWidget *CreateInvoiceForm::_buildAddressForms()
{
    auto *blocks = new QWidget;
    QBoxLayout *layout = responsiveRow(blocks, m_screenType != ScreenType::mobile);
    layout->addWidget(_buildAddressField(QStringLiteral("Billing Address")), 1, Qt::AlignTop);
    layout->addWidget(_buildAddressField(QStringLiteral("Shipping Address")), 1, Qt::AlignTop);
    m_responsiveRows << layout;
    return blocks;
}

QWidget *CreateInvoiceForm::_buildAddressField(const QString &title)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(heading(title));
    column->addWidget(textField(QStringLiteral("Name")));
    column->addWidget(textArea(QStringLiteral("Address"), 3));
    column->addWidget(_buildPhoneField());
    return block;
}

QWidget *CreateInvoiceForm::_buildPhoneField()
{
    auto *code = dropdown({}, {QStringLiteral("+44")}, QStringLiteral("+44"));
    auto *number = new TextField;
    number->setBorder(TextField::Border::outline);
    number->setHintText(kPhoneHint);
    number->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    return new PhoneRow(code, number);
}

QWidget *CreateInvoiceForm::_buildItemsTable()
{
    auto *items = new QWidget;
    auto *column = new QVBoxLayout(items);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(heading(QStringLiteral("Items")));
    // The table works on m_lines, and its linesChanged signal reaches refreshTotals(), so the
    // totals follow edits made inside the table.
    m_items = new InvoiceItemsTable(m_lines);
    connect(m_items, &InvoiceItemsTable::linesChanged, this, &CreateInvoiceForm::refreshTotals);
    column->addWidget(m_items);
    auto *add
        = new QPushButton(MaterialIcon::icon(QStringLiteral("add")), QStringLiteral("Add Item"));
    Material::setButtonKind(add, Material::ButtonKind::filled);
    connect(add, &QPushButton::clicked, this, &CreateInvoiceForm::addItem);
    column->addWidget(add, 0, Qt::AlignLeft);
    return items;
}

void CreateInvoiceForm::addItem()
{
    m_lines.addItem();
    // Adding to m_lines from the form is followed by an explicit table rebuild and a totals
    // refresh.
    m_items->rebuild();
    refreshTotals();
}

QWidget *CreateInvoiceForm::_buildTotalRow(const QString &label, QWidget *value, bool isTotal)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *name = new ThemedLabel(label, quillary::TextStyleRole::bodyMedium);
    if (isTotal)
        name->setBold(true);
    layout->addWidget(name);
    layout->addStretch(1);
    // Every value is 120 wide, so the values line up in one column at the right edge of the
    // totals.
    value->setFixedWidth(kTotalValueWidth);
    layout->addWidget(value);
    return row;
}

QWidget *CreateInvoiceForm::_buildTotals()
{
    auto *totals = new TotalsColumn;
    m_totals = totals;
    auto *column = new QVBoxLayout(totals);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_subtotal = new ThemedLabel({}, quillary::TextStyleRole::bodyMedium);
    static_cast<ThemedLabel *>(m_subtotal)->setPixelSize(14);
    m_subtotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tax = percentField();
    m_discount = percentField();
    CatalogueName::setName(m_tax->lineEdit(), QStringLiteral("a11y.invoice.tax"));
    CatalogueName::setName(m_discount->lineEdit(), QStringLiteral("a11y.invoice.discount"));
    connect(m_tax, &TextField::textChanged, this, [this](const QString &text) {
        // Each text change hands the raw text to m_lines and recomputes; how that text is read is
        // up to m_lines.
        m_lines.setTaxText(text);
        refreshTotals();
    });
    connect(m_discount, &TextField::textChanged, this, [this](const QString &text) {
        m_lines.setDiscountText(text);
        refreshTotals();
    });
    auto *total = new ThemedLabel({}, quillary::TextStyleRole::titleLarge);
    total->setPixelSize(18);
    total->setBold(true);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total = total;

    // 8 between the rows; the divider's own height is the only space around it.
    column->addWidget(_buildTotalRow(QStringLiteral("Subtotal"), m_subtotal));
    column->addSpacing(8);
    column->addWidget(_buildTotalRow(QStringLiteral("Tax (%)"), m_tax));
    column->addSpacing(8);
    column->addWidget(_buildTotalRow(QStringLiteral("Discount"), m_discount));
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(24);
    column->addWidget(divider);
    column->addWidget(_buildTotalRow(QStringLiteral("Total"), m_total, true));
    return totals;
}

QWidget *CreateInvoiceForm::_buildNotes()
{
    auto *notes = textArea(QStringLiteral("Additional Notes"), 4);
    notes->setHint(QStringLiteral("e.g. Thank you for your business!"));
    return notes;
}

void CreateInvoiceForm::refreshTotals()
{
    // Both amounts come from m_lines and go through the same formatting.
    m_subtotal->setText(InvoiceNumberInput::formatAmount(m_lines.subtotal()));
    m_total->setText(InvoiceNumberInput::formatAmount(m_lines.total()));
}

void CreateInvoiceForm::setInvoiceDate(const QDate &date)
{
    // Invalid dates and the current date are ignored, so the field text is rewritten only on a
    // real change.
    if (!date.isValid() || date == m_invoiceDate)
        return;
    m_invoiceDate = date;
    m_invoiceDateField->setText(dateText(date));
}

void CreateInvoiceForm::setDueDate(const QDate &date)
{
    if (!date.isValid() || date == m_dueDate)
        return;
    m_dueDate = date;
    m_dueDateField->setText(dateText(date));
}

AlertDialog *CreateInvoiceForm::openDatePicker(LabeledTextField *field)
{
    // Any field other than the invoice date field is treated as the due date.
    const bool invoiceDate = field == m_invoiceDateField;
    // The picker's callback can run after the form is gone; the QPointer then reads null and the
    // callback does nothing.
    QPointer<CreateInvoiceForm> self(this);
    return DatePickerDialog::open(
        this, invoiceDate ? m_invoiceDate : m_dueDate,
        [self, invoiceDate](std::optional<QDate> picked) {
            // An empty optional means no date was picked, and nothing changes.
            if (!picked || !self)
                return;
            if (invoiceDate)
                self->setInvoiceDate(*picked);
            else
                self->setDueDate(*picked);
        },
        kFirstDate, kLastDate);
}

bool CreateInvoiceForm::eventFilter(QObject *watched, QEvent *event)
{
    if (isActivation(event)) {
        // Null fields are skipped. Returning true swallows the event once the picker opens, so the
        // read-only line edit does not also handle it.
        for (LabeledTextField *field : {m_invoiceDateField, m_dueDateField}) {
            if (field && watched == field->lineEdit()) {
                openDatePicker(field);
                return true;
            }
        }
    }
    // Other events, and events for other watched objects, go on to the default handling.
    return QWidget::eventFilter(watched, event);
}
