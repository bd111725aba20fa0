/*
 * Places a PaginatedTable fed by its own ProductDataSource in a box of fixed height. A cell-widget
 * factory gives each row's action cell a TableCellButton whose click calls edit with that row's
 * index. edit then shows a snack bar naming the product. editButton finds that button again
 * through the table's cell widget for a row on the current page.
 */
#include "ui/screens/product/product_list_widget.h"

#include "ui/screens/product/product_data_source.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/snack_bar.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_cell_button.h"

#include <QToolButton>
#include <QVBoxLayout>

ProductListWidget::ProductListWidget(QWidget *parent)
    : QWidget(parent)
    , m_source(new ProductDataSource(productList(), this))
    , m_table(new PaginatedTable({.minimumWidth = 900, .columnSpacing = 12, .horizontalMargin = 12},
                                 this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    CatalogueName::setName(m_table->view(), QStringLiteral("common.product"));
    // The page sizes are configured, but no chooser is offered: the table stays at 5.
    m_table->setRowsPerPageOptions({5, 10, 20});
    m_table->setRowsPerPage(5);
    m_table->setRowsPerPageChooserShown(false);
    m_table->setDataSource(m_source);
    // The factory receives a row index into the source. A missing product still yields a button,
    // labelled just "Edit ".
    m_table->setCellWidgets(ProductDataSource::kAction, [this](int row) {
        const Product *product = m_source->row(row);
        auto *cell = new TableCellButton(
            QStringLiteral("edit"),
            QStringLiteral("Edit %1").arg(product ? product->name : QString()),
            MaterialIcon::Variant::outlined);
        // The row is captured by value, so each button edits the row it was made for.
        connect(cell->button(), &QToolButton::clicked, this, [this, row] { edit(row); });
        return cell;
    });
    // The height is fixed at 400 whatever the page size, with the table inside handling its own
    // overflow.
    setFixedHeight(kBoxHeight);
}

QString ProductListWidget::editingText(const QString &productName)
{
    return QStringLiteral("Editing ") + productName;
}

QToolButton *ProductListWidget::editButton(int pageRow) const
{
    // qobject_cast yields null when the cell has no widget or a widget of another type, so the
    // function returns null too.
    auto *cell
        = qobject_cast<TableCellButton *>(m_table->cellWidget(pageRow, ProductDataSource::kAction));
    return cell ? cell->button() : nullptr;
}

void ProductListWidget::edit(int row)
{
    // Indices the source has no product for show nothing.
    if (const Product *product = m_source->row(row))
        SnackBar::showOn(this, editingText(product->name));
}
