/*
 * Builds the invoice table card from top to bottom: a header with search, add and filters, a
 * divider, the table fed by the invoice data source, another divider, and a footer with the
 * showing text and the pager. The data source owns the invoice list. The row selection is keyed by
 * the invoice numbers in the same order, and the per-row cell widgets and the table's height
 * follow that list's size. On every resize and every show, the header's direction is chosen from
 * the window's width rather than from this widget's width.
 */
#include "ui/screens/invoice/invoice_table_widget.h"

#include "theme/data/theme_data.h"
#include "ui/screens/invoice/invoice_table_cells.h"
#include "ui/screens/invoice/invoice_table_data_source.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/form/filter_dropdown.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/pager/pager.h"
#include "ui/widgets/surfaces/material_divider.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/row_check_boxes.h"
#include "ui/widgets/table/row_selection.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kPadding = 16;
constexpr int kSearchWidth = 250;
constexpr int kSearchMinimumWidth = 120;
// This is the number of pages handed to the footer's pager.
constexpr int kPageCount = 2;
constexpr int kHeadingHeight = 56;
constexpr int kRowHeight = 64;
constexpr int kTableMinimumWidth = 1520; // the fixed columns and room for the purchase

MaterialDivider *divider()
{
    auto *line = new MaterialDivider;
    line->setSpace(1);
    return line;
}

// The items' order is kept, so the n-th number names the n-th table row in the row selection.
QStringList invoiceNumbers(const QList<InvoiceListItem> &items)
{
    QStringList numbers;
    for (const InvoiceListItem &item : items)
        numbers << item.invoiceNumber;
    return numbers;
}

} // namespace

// m_selection reads m_source in its initialiser. This works only because m_source is declared
// before m_selection in the class; reordering those fields would read an unset pointer.
InvoiceTableWidget::InvoiceTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_source(new InvoiceTableDataSource(invoiceListItems(), this))
    , m_table(new MaterialTableView({.headingFilled = false,
                                     .headingRowHeight = kHeadingHeight,
                                     .dataRowHeight = kRowHeight,
                                     .minimumWidth = kTableMinimumWidth}))
    , m_selection(new RowSelection(invoiceNumbers(m_source->items()), this))
{
    setObjectName(QStringLiteral("InvoiceTableWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(divider());

    CatalogueName::setName(m_table, QStringLiteral("a11y.invoice.table"));
    m_table->setModel(m_source);
    // The view itself selects nothing; selection is carried by the check boxes and m_selection
    // instead.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // The table is tall enough to show every row without scrolling: for example, eight invoices
    // give 56 + 64 × 8 = 568.
    m_table->setFixedHeight(kHeadingHeight + kRowHeight * int(m_source->items().size()));
    m_boxes = new RowCheckBoxes(m_table, InvoiceTableDataSource::select, m_selection);
    const QList<InvoiceListItem> &items = m_source->items();
    for (int row = 0; row < items.size(); ++row) {
        // setIndexWidget needs indexes from the model the view already shows, so this loop must
        // run after setModel. Each widget covers a cell that cellText leaves empty.
        const auto put = [&](int column, QWidget *cell) {
            m_table->setIndexWidget(m_source->index(row, column), cell);
        };
        put(InvoiceTableDataSource::id, InvoiceTableCells::number(items[row]));
        put(InvoiceTableDataSource::client, InvoiceTableCells::client(items[row]));
        put(InvoiceTableDataSource::status, InvoiceTableCells::status(items[row]));
        put(InvoiceTableDataSource::actions, InvoiceTableCells::actions(items[row]));
    }
    column->addWidget(m_table);
    column->addWidget(divider());
    column->addWidget(buildFooter());
}

QWidget *InvoiceTableWidget::buildHeader()
{
    auto *header = new QWidget;
    // The header starts as one row; arrangeHeader later switches the direction to match the
    // window's width.
    m_headerLayout = new QBoxLayout(QBoxLayout::LeftToRight, header);
    m_headerLayout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_headerLayout->setSpacing(kPadding);

    auto *left = new QHBoxLayout;
    left->setSpacing(kPadding);
    auto *search = new TextField;
    search->setObjectName(QStringLiteral("search"));
    search->setBorder(TextField::Border::outline);
    search->setFilled(false);
    search->setHintText(QStringLiteral("Search invoices..."));
    search->setPrefixIcon(MaterialIcon::icon(QStringLiteral("search")));
    CatalogueName::setName(search->lineEdit(), QStringLiteral("a11y.invoice.search"));
    // 250 wide where there is room; a phone's card narrows it so that the add button stays. Its
    // height is the theme's field height.
    search->setMaximumWidth(kSearchWidth);
    search->setMinimumWidth(kSearchMinimumWidth);
    search->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A stretch of 1 lets the field take the spare width up to its 250 maximum.
    left->addWidget(search, 1);
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("add"));
    add->setIcon(MaterialIcon::icon(QStringLiteral("add")));
    CatalogueName::setName(add, QStringLiteral("a11y.common.add"));
    Material::setIconButtonKind(add, Material::IconButtonKind::filled);
    left->addWidget(add);
    // The trailing stretch keeps the add button next to the field instead of letting it drift to
    // the right.
    left->addStretch(1);
    m_headerLayout->addLayout(left, 1);

    // The filters wrap under "Filter By:" when a phone's card is too narrow for the three.
    auto *filters = new QWidget;
    auto *right = new WrapLayout(filters, kPadding, kPadding / 2);
    right->addWidget(
        new ThemedLabel(QStringLiteral("Filter By:"), quillary::TextStyleRole::bodyMedium));
    const auto filter = [](const QString &hint, const QStringList &entries) {
        // The dropdown has no label, only a hint, so the hint also serves as the combo box's
        // accessible name.
        auto *box = new FilterDropdown(QString(), hint, entries, {});
        box->setOuterMargin({});
        box->comboBox()->setAccessibleName(hint);
        return box;
    };
    right->addWidget(filter(QStringLiteral("Status"),
                            {QStringLiteral("Paid"), QStringLiteral("Pending"),
                             QStringLiteral("Overdue"), QStringLiteral("Draft")}));
    // The page-size filter shows "8" as its hint; nothing is connected to it, so choosing 10 or 20
    // leaves the table as it is.
    right->addWidget(filter(QStringLiteral("8"),
                            {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("20")}));
    m_headerLayout->addWidget(filters);
    return header;
}

QWidget *InvoiceTableWidget::buildFooter()
{
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // This text is fixed; it is not computed from the rows or from the pager.
    m_showing = new ThemedLabel(QStringLiteral("Showing 1 to 8 of 10 invoices"),
                                quillary::TextStyleRole::bodyMedium);
    m_showing->setWordWrap(true); // beside the pager on a phone it takes two lines
    row->addWidget(m_showing, 1);
    m_pager = new Pager(kPageCount);
    row->addWidget(m_pager);
    return footer;
}

bool InvoiceTableWidget::headerInOneRow() const
{
    // The answer is read from the layout, so it reflects the last arrangeHeader call rather than
    // the current width.
    return m_headerLayout->direction() == QBoxLayout::LeftToRight;
}

void InvoiceTableWidget::arrangeHeader()
{
    // The window's width is used, not the card's. A window exactly 850 wide stacks the header,
    // while one 851 wide keeps it in one row.
    const int windowWidth = window()->width();
    m_headerLayout->setDirection(windowWidth > kOneRowWindowWidth ? QBoxLayout::LeftToRight
                                                                  : QBoxLayout::TopToBottom);
}

void InvoiceTableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A window resize reaches this point only when it also resizes this card.
    arrangeHeader();
}

void InvoiceTableWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Calling it on show makes the first display already match the window's width, instead of the
    // LeftToRight direction the header starts with.
    arrangeHeader();
}
