#pragma once

#include "ui/widgets/table/table_metrics.h"

#include <QColor>
#include <QtGlobal>
#include <functional>

namespace quillary {
struct ThemeData;
}

// How a table looks: whether its heading row is filled (primaryContainer), striped rows, a
// tinted row under the mouse, borders around and between all cells, the thickness of the row
// dividers, a fill per row, row heights, the width below which it scrolls sideways, and the
// space between the columns' texts and at the table's two ends.
struct TableStyle
{
    bool headingFilled = true;
    bool striped = false; // odd rows under grey at 20 %
    bool hoverHighlight = false; // the hovered row under primary at 10 %
    bool bordered = false; // outline colour around the table and between all cells
    int dividerThickness = 1;
    // A fill for a row (an invalid colour: none), read at paint time from the installed theme.
    std::function<QColor(int row, const quillary::ThemeData &theme)> rowFill = {};
    int headingRowHeight = 56;
    int dataRowHeight = 48;
    int minimumWidth = 600;
    int columnSpacing = 2 * TableMetrics::kCellPadding; // between the texts of two columns
    int horizontalMargin = TableMetrics::kCellPadding; // before the first, after the last column

    // The space a cell of `column` leaves at its start and at its end, in reading order.
    int cellStartInset(int column) const
    {
        return column == 0 ? horizontalMargin : columnSpacing / 2;
    }
    int cellEndInset(int column, int columnCount) const
    {
        return column == columnCount - 1 ? horizontalMargin : columnSpacing - columnSpacing / 2;
    }
    // The insets a heading keeps at least when its column is too narrow for its own ones.
    int compactStartInset(int column) const
    {
        return qMin(cellStartInset(column), TableMetrics::kCompactHeadingPadding);
    }
    int compactEndInset(int column, int columnCount) const
    {
        return qMin(cellEndInset(column, columnCount), TableMetrics::kCompactHeadingPadding);
    }
    // The cell's left and right insets on the screen: mirrored in right-to-left tables.
    int cellLeftInset(int column, int columnCount, Qt::LayoutDirection direction) const
    {
        return direction == Qt::RightToLeft ? cellEndInset(column, columnCount)
                                            : cellStartInset(column);
    }
    int cellRightInset(int column, int columnCount, Qt::LayoutDirection direction) const
    {
        return direction == Qt::RightToLeft ? cellStartInset(column)
                                            : cellEndInset(column, columnCount);
    }
};
