/*
 * Shows the InvoiceFormLines it is given as a grid inside a scroll area that scrolls only
 * sideways: a heading row, then one row per line built by addRow. Each field edit is written into
 * the shared lines at once and announced with linesChanged; quantity and price edits also update
 * that row's amount. Each row's handlers capture its index, so any change in the number of lines
 * needs rebuild, which deletes every grid widget and creates them again from the lines. removeLine
 * queues that rebuild so the clicked button outlives its own click handler.
 */
#include "ui/screens/create_invoice/invoice_items_table.h"

#include "ui/screens/create_invoice/invoice_form_lines.h"
#include "ui/screens/create_invoice/invoice_number_input.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/text_field.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int kDescriptionWidth = 200;
constexpr int kQuantityWidth = 80;
constexpr int kUnitPriceWidth = 100;
constexpr int kColumnGap = 24;
constexpr int kRowGap = 8;

// Grid column indexes in display order; the headings sit in grid row 0, so line i is grid row i +
// 1.
enum Column { position, description, quantity, unitPrice, amount, action };

const QString kDescriptionHeading = QStringLiteral("ITEM DESCRIPTION");
const QString kQuantityHeading = QStringLiteral("QTY");
const QString kUnitPriceHeading = QStringLiteral("UNIT PRICE");

// A line's field is named by its column's heading and the line's number.
void nameField(TextField *field, const QString &heading, int line)
{
    field->lineEdit()->setAccessibleName(QStringLiteral("%1 %2").arg(heading).arg(line));
}

// The field has a fixed width, so typing into it does not resize its column.
TextField *cellField(int width, const QString &text, Qt::InputMethodHints keyboard)
{
    auto *field = new TextField;
    field->setFixedWidth(width);
    field->setText(text);
    field->lineEdit()->setInputMethodHints(keyboard);
    return field;
}
} // namespace

InvoiceItemsTable::InvoiceItemsTable(InvoiceFormLines &lines, QWidget *parent)
    : QWidget(parent)
    , m_lines(lines)
{
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *table = new QWidget;
    m_grid = new QGridLayout(table);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kColumnGap);
    m_grid->setVerticalSpacing(kRowGap);
    // SetMinimumSize keeps the table widget at least as large as its rows need, so the scroll area
    // scrolls sideways instead of squeezing the columns.
    m_grid->setSizeConstraint(QLayout::SetMinimumSize);
    scroll->setWidget(table);
    table->setAutoFillBackground(false); // setWidget turns it on: the card shows through
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
    // As narrow as the page: the rows scroll sideways instead of widening the form.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    rebuild();
}

void InvoiceItemsTable::addHeading(const QString &text, int column, bool numeric)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
    label->setAlignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    m_grid->addWidget(label, 0, column);
}

void InvoiceItemsTable::rebuild()
{
    // Deleting every widget, headings included, also drops the old rows' connections, whose
    // captured indexes would be stale after a removal.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Cleared so that addRow(i) appends row i at position i of m_rows.
    m_rows.clear();
    addHeading(QStringLiteral("#"), position, false);
    addHeading(kDescriptionHeading, description, false);
    addHeading(kQuantityHeading, quantity, true);
    addHeading(kUnitPriceHeading, unitPrice, true);
    addHeading(QStringLiteral("AMOUNT"), amount, true);
    addHeading(QStringLiteral("ACTION"), action, false);
    for (int i = 0; i < m_lines.lines().size(); ++i)
        addRow(i);
    // The empty column after ACTION stretches to take the spare width, so the real columns stay
    // packed together.
    m_grid->setColumnStretch(action + 1, 1);
    // The table is as high as its rows; the scroll area only scrolls sideways.
    const int height = m_grid->parentWidget()->sizeHint().height();
    setFixedHeight(height + 16);
}

void InvoiceItemsTable::addRow(int index)
{
    const InvoiceLineItem &line = m_lines.lines().at(index);
    const int gridRow = index + 1;
    Row row;
    row.position = new QLabel(QString::number(index + 1));
    row.description = cellField(kDescriptionWidth, line.description, Qt::ImhNone);
    // The quantity field allows six digits and no point, the same six-character limit that
    // readQuantity accepts.
    row.quantity = cellField(kQuantityWidth, QString::number(line.quantity), Qt::ImhDigitsOnly);
    InputFilter::attach(row.quantity->lineEdit(), std::make_shared<DecimalInputFilter>(6, 0));
    row.unitPrice = cellField(kUnitPriceWidth, InvoiceNumberInput::formatAmount(line.unitPrice),
                              Qt::ImhFormattedNumbersOnly);
    // The unit price allows nine integer digits and two decimals, so the largest text it accepts,
    // 999999999.99, equals kMaxAmount.
    InputFilter::attach(row.unitPrice->lineEdit(), std::make_shared<DecimalInputFilter>(9, 2));
    row.quantity->lineEdit()->setAlignment(Qt::AlignRight);
    row.unitPrice->lineEdit()->setAlignment(Qt::AlignRight);
    nameField(row.description, kDescriptionHeading, index + 1);
    nameField(row.quantity, kQuantityHeading, index + 1);
    nameField(row.unitPrice, kUnitPriceHeading, index + 1);
    // The amount starts from the stored line; for example, 3 × 12.50 shows 37.50.
    row.amount = new QLabel(InvoiceNumberInput::formatAmount(line.amount()));
    row.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.remove = new QToolButton;
    row.remove->setIcon(MaterialIcon::icon(QStringLiteral("delete"), MaterialIcon::Variant::filled,
                                           FormMetrics::red()));
    CatalogueName::setName(row.remove, QStringLiteral("a11y.invoice.deleteItem"));
    row.remove->setAutoRaise(true);

    m_grid->addWidget(row.position, gridRow, position);
    m_grid->addWidget(row.description, gridRow, description);
    m_grid->addWidget(row.quantity, gridRow, quantity);
    m_grid->addWidget(row.unitPrice, gridRow, unitPrice);
    m_grid->addWidget(row.amount, gridRow, amount);
    m_grid->addWidget(row.remove, gridRow, action);
    m_rows << row;

    // index stays valid only until the number of lines changes, and then rebuild replaces this row
    // and its connections.
    auto refreshAmount = [this, index] {
        m_rows.at(index).amount->setText(
            InvoiceNumberInput::formatAmount(m_lines.lines().at(index).amount()));
        emit linesChanged();
    };
    // A description does not affect the amount, so only linesChanged is emitted.
    connect(row.description, &TextField::textChanged, this, [this, index](const QString &text) {
        m_lines.setDescription(index, text);
        emit linesChanged();
    });
    // The texts are read by InvoiceFormLines: an unreadable quantity counts as 1 and an unreadable
    // price as 0, and the amount label shows the line's amount computed from those values.
    connect(row.quantity, &TextField::textChanged, this,
            [this, index, refreshAmount](const QString &text) {
                m_lines.setQuantityText(index, text);
                refreshAmount();
            });
    connect(row.unitPrice, &TextField::textChanged, this,
            [this, index, refreshAmount](const QString &text) {
                m_lines.setUnitPriceText(index, text);
                refreshAmount();
            });
    // removeItem checks the index again, so clicking delete on the only line does nothing.
    connect(row.remove, &QToolButton::clicked, this, [this, index] { removeLine(index); });
}

void InvoiceItemsTable::removeLine(int index)
{
    // Rebuild only when a line was really removed; otherwise the rows stay as they are.
    if (!m_lines.removeItem(index))
        return;
    // The buttons of the old rows are deleted by the rebuild: leave the click first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuild();
            // Emitted after the new rows exist, so any slot that reads rows() sees the rebuilt
            // table.
            emit linesChanged();
        },
        Qt::QueuedConnection);
}
