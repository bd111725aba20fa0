/*
 * Builds the on-screen invoice as a vertical stack: header, divider, addresses, dates, item grid,
 * totals and footer, separated by fixed spacings. The box layouts made by _buildHeader,
 * _buildAddresses and _buildDates are collected in m_rows in that order. resizeEvent switches all
 * three between side by side and stacked at kStackedBelow, and inRows reads the result back. Grey
 * text gets its colour as a function of the theme, while the note box and the note paragraph read
 * the current theme when they paint or refresh.
 */
#include "ui/screens/invoice_details/invoice_details_v2.h"

#include "model/invoice_list_item.h"
#include "theme/data/theme_data.h"
#include "ui/screens/invoice_details/invoice_items_block.h"
#include "ui/screens/invoice_details/invoice_totals_block.h"
#include "ui/style/theme.h"
#include "ui/widgets/document/signature_mark.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/status_pill.h"
#include "ui/widgets/qr/qr_code_view.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kPadding = 8;
// This is a fixed ARGB colour that ignores the theme; the brand word is the only thing drawn in
// it.
constexpr QRgb kBrandColor = 0xFF2F9B8C;
constexpr int kBrandPixelSize = 32;
constexpr int kTitlePixelSize = 16;
constexpr int kQrSize = 80;
constexpr int kQrPadding = 10;
constexpr int kSignatureHeight = 50;

QColor grey(const quillary::ThemeData &theme)
{
    return theme.colorScheme.onSurfaceVariant().toQColor();
}

// A pixelSize of 0 keeps the text style's own size. Grey text receives the colour as a function of
// the theme rather than as a fixed colour.
ThemedLabel *text(const QString &value, bool bold = false, int pixelSize = 0, bool isGrey = false)
{
    auto *label = new ThemedLabel(value, quillary::TextStyleRole::bodyMedium);
    label->setBold(bold);
    if (pixelSize > 0)
        label->setPixelSize(pixelSize);
    if (isGrey)
        label->setColor(grey);
    return label;
}

QVBoxLayout *column(QWidget *host, int spacing = 0)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// `_AddressInfo`: the label in grey bold, the name in bold, the address on one line, the phone.
QWidget *addressInfo(const QString &label, const InvoiceParty &party)
{
    auto *block = new QWidget;
    QVBoxLayout *lines = column(block);
    lines->addWidget(text(label, true, 0, true));
    lines->addSpacing(8);
    lines->addWidget(text(party.name, true, kTitlePixelSize));
    lines->addSpacing(4);
    ThemedLabel *address = text(
        QString(party.address).replace(QLatin1Char('\n'), QStringLiteral(", ")), false, 0, true);
    address->setWordWrap(true);
    lines->addWidget(address);
    lines->addSpacing(4);
    ThemedLabel *phone = text(QStringLiteral("Phone: ") + party.phoneNumber, false, 0, true);
    phone->setWordWrap(true);
    lines->addWidget(phone);
    return block;
}

// `_DateInfo`: the label in grey bold over the date in bold.
QWidget *dateInfo(const QString &label, const QString &date)
{
    auto *block = new QWidget;
    QVBoxLayout *lines = column(block);
    lines->addWidget(text(label, true, 0, true));
    lines->addSpacing(8);
    lines->addWidget(text(date, true, kTitlePixelSize));
    return block;
}

MaterialDivider *divider()
{
    return new MaterialDivider;
}

// The note box of the footer, in the theme's highest container colour, radius 8.
class NoteBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is read from the current theme on every paint, so a theme change shows at the
        // next repaint.
        painter.setBrush(Theme::current().colorScheme.surfaceContainerHighest().toQColor());
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// The payment note with the billing address in the theme's primary colour, written again when
// the theme changes.
class NoteParagraph : public ThemedLabel
{
public:
    NoteParagraph()
        : ThemedLabel(QString(), quillary::TextStyleRole::bodyMedium)
    {
        setTextFormat(Qt::RichText);
        setWordWrap(true);
        setColor(grey);
        refresh();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        ThemedLabel::changeEvent(event);
        // Palette and style changes are taken as the signal to rebuild the note with the current
        // primary colour.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            refresh();
    }

private:
    void refresh()
    {
        const QColor primary = Theme::current().colorScheme.primary().toQColor();
        // The e-mail address is HTML-escaped because the label renders rich text.
        const QString next
            = QStringLiteral("Note: Please make payment within 10 days. For any billing "
                             "inquiries, contact <b style=\"color:%1\">%2</b>.")
                  .arg(primary.name(), invoiceBillingEmail().toHtmlEscaped());
        // setText is skipped when the colour and the address give the same text as before.
        if (next != text())
            setText(next);
    }
};

} // namespace

InvoiceDetailsV2::InvoiceDetailsV2(const InvoiceDetailsPdfData &invoice, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InvoiceDetailsV2"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    page->setSpacing(0);
    page->addWidget(_buildHeader(invoice));
    page->addWidget(divider());
    page->addSpacing(48);
    page->addWidget(_buildAddresses(invoice));
    page->addSpacing(32);
    page->addWidget(_buildDates(invoice));
    page->addSpacing(32);
    m_items = new InvoiceItemsBlock(invoice.items);
    page->addWidget(m_items);
    page->addSpacing(32);
    m_totals = new InvoiceTotalsBlock(invoice);
    // The totals sit at the trailing edge: the right side in a left-to-right layout.
    page->addWidget(m_totals, 0, Qt::AlignTrailing);
    page->addSpacing(48);
    page->addWidget(_buildFooter(invoice));
}

bool InvoiceDetailsV2::inRows() const
{
    // resizeEvent gives all three rows the same direction, so the first row speaks for all of
    // them. Before the first resize, all three are LeftToRight.
    return m_rows.first()->direction() == QBoxLayout::LeftToRight;
}

void InvoiceDetailsV2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto direction
        = width() < kStackedBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    for (QBoxLayout *row : std::as_const(m_rows)) {
        // Only layouts whose direction differs are changed.
        if (row->direction() != direction)
            row->setDirection(direction);
    }
    // Stacked dates sit closer than the 80 between them in a row.
    m_rows.last()->setSpacing(direction == QBoxLayout::LeftToRight ? 80 : 16);
}

QWidget *InvoiceDetailsV2::_buildHeader(const InvoiceDetailsPdfData &invoice)
{
    auto *header = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, header);
    row->setContentsMargins(0, 0, 0, kPadding);
    row->setSpacing(kPadding);
    // The header row is added first, which is why inRows can read it through m_rows.first().
    m_rows << row;
    ThemedLabel *brand = text(invoiceIssuerBrand(), true, kBrandPixelSize);
    brand->setColor([](const quillary::ThemeData &) { return QColor::fromRgba(kBrandColor); });
    row->addWidget(brand, 0, Qt::AlignTop);
    row->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(8);
    auto *chip
        = new StatusPill(invoice.status, QColor::fromRgba(invoiceStatusColor(invoice.status)));
    chip->setObjectName(QStringLiteral("status"));
    right->addWidget(chip, 0, Qt::AlignTrailing);
    right->addWidget(
        text(QStringLiteral("Invoice ") + invoice.invoiceNumber, true, kTitlePixelSize), 0,
        Qt::AlignTrailing);
    row->addLayout(right);
    return header;
}

QWidget *InvoiceDetailsV2::_buildAddresses(const InvoiceDetailsPdfData &invoice)
{
    auto *addresses = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, addresses);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPadding * 2);
    m_rows << row;
    // The two addresses take a stretch of 2 each and the QR cell a stretch of 1, so in a row they
    // share the width 2 : 2 : 1.
    row->addWidget(addressInfo(QStringLiteral("FROM"), invoice.issuer), 2, Qt::AlignTop);
    row->addWidget(addressInfo(QStringLiteral("TO"), invoice.client), 2, Qt::AlignTop);
    // The QR code encodes the same "Invoice <number>" text that the header shows.
    m_qr = new QrCodeView(QStringLiteral("Invoice ") + invoice.invoiceNumber, kQrSize, kQrPadding);
    auto *qrCell = new QHBoxLayout;
    // The stretch before the code pushes it to the trailing edge of its cell.
    qrCell->addStretch(1);
    qrCell->addWidget(m_qr, 0, Qt::AlignTop);
    row->addLayout(qrCell, 1);
    return addresses;
}

QWidget *InvoiceDetailsV2::_buildDates(const InvoiceDetailsPdfData &invoice)
{
    auto *dates = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, dates);
    row->setContentsMargins(0, 0, 0, 0);
    // 80 is the gap when the dates stand side by side; resizeEvent changes it to 16 when they are
    // stacked.
    row->setSpacing(80);
    m_rows << row;
    row->addWidget(dateInfo(QStringLiteral("INVOICE DATE"), invoiceDateText(invoice.invoiceDate)));
    row->addWidget(dateInfo(QStringLiteral("DUE DATE"), invoiceDateText(invoice.dueDate)));
    // The trailing stretch keeps both dates at the start instead of spreading them across the
    // width.
    row->addStretch(1);
    return dates;
}

QWidget *InvoiceDetailsV2::_buildFooter(const InvoiceDetailsPdfData &invoice)
{
    auto *footer = new QWidget;
    QVBoxLayout *lines = column(footer);
    auto *note = new NoteBox;
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->setContentsMargins(16, 16, 16, 16);
    noteLayout->addWidget(new NoteParagraph);
    lines->addWidget(note);
    lines->addSpacing(32);
    lines->addWidget(text(QStringLiteral("Thank you for your business!"), true, kTitlePixelSize));
    lines->addSpacing(16);
    // Leading alignment keeps the signature at the start of the footer at its own width.
    lines->addWidget(new SignatureWidget(invoice.signatureAsset, kSignatureHeight), 0,
                     Qt::AlignLeading);
    lines->addWidget(text(QStringLiteral("Authorized Signature"), false, 0, true));
    return footer;
}
