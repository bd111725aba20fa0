/*
 * Lays text cells out in a grid whose column stretches are the given proportions. The header is in
 * grid row 0, a full-width divider in grid row 1, and the data rows from grid row 2 on. Cells are
 * stored as rows with the header first, which is why cellText's row 0 is the header.
 */
#include "ui/screens/ecommerce/proportional_table.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QGridLayout>

using quillary::TextStyleRole;

ProportionalTable::ProportionalTable(const QStringList &headers, const QList<int> &proportions,
                                     const QList<QStringList> &rows, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    for (int column = 0; column < proportions.size(); ++column) {
        grid->setColumnStretch(column, proportions[column]);
        grid->setColumnMinimumWidth(column, 0);
    }
    m_cells << headers << rows;
    for (int row = 0; row < m_cells.size(); ++row) {
        // Data rows skip grid row 1, which holds the divider: list row 1 goes to grid row 2, row 2
        // to grid row 3.
        const int gridRow = row == 0 ? 0 : row + 1;
        for (int column = 0; column < m_cells[row].size(); ++column) {
            auto *cell = new ThemedLabel(
                m_cells[row][column],
                row == 0 ? TextStyleRole::titleSmall : TextStyleRole::bodyMedium, this);
            cell->setWordWrap(true);
            cell->setMinimumWidth(0);
            // The ignored horizontal policy and zero minimum width let the columns follow the
            // proportions instead of the text lengths. Word wrap makes long text grow the row in
            // height.
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            grid->addWidget(cell, gridRow, column);
        }
    }
    grid->addWidget(new MaterialDivider(Qt::Horizontal, this), 1, 0, 1, int(proportions.size()));
}

QString ProportionalTable::cellText(int row, int column) const
{
    // A row or column out of range gives an empty string instead of failing.
    return m_cells.value(row).value(column);
}
