/*
 * Wraps a paginated table around a customer data source that this widget owns, sets both inside a
 * column with no margins, and fills the action column with an edit button for each row. editButton
 * finds that button again from the row's position on the current page.
 */
#include "ui/screens/customer/customer_table_widget.h"

#include "ui/screens/customer/customer_data_source.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"
#include "ui/widgets/table/table_cell_button.h"

#include <QVBoxLayout>

CustomerTableWidget::CustomerTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_source(new CustomerDataSource(this))
    , m_table(new PaginatedTable({.minimumWidth = 1100}, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    CatalogueName::setName(m_table->view(), QStringLiteral("common.customer"));
    m_table->setRowsPerPageOptions({5, 10, 20});
    m_table->setRowsPerPage(5);
    m_table->setDataSource(m_source);
    m_table->setCellWidgets(CustomerDataSource::kAction, [this](int row) {
        // The factory looks the customer up by row. If there is no customer, the button is
        // labelled "Edit " with an empty name instead of failing.
        const Customer *customer = m_source->row(row);
        // The button has no action.
        return new TableCellButton(
            QStringLiteral("edit"),
            QStringLiteral("Edit %1").arg(customer ? customer->fullName : QString()));
    });
    setFixedHeight(kBoxHeight);
}

QToolButton *CustomerTableWidget::editButton(int pageRow) const
{
    auto *cell = qobject_cast<TableCellButton *>(
        m_table->cellWidget(pageRow, CustomerDataSource::kAction));
    // Null when that cell holds no widget, or holds a widget that is not a TableCellButton.
    return cell ? cell->button() : nullptr;
}
