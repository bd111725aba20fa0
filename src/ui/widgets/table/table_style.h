#pragma once

#include <QColor>
#include <functional>

namespace quillary {
struct ThemeData;
}

// How a table looks: whether its heading row is filled (primaryContainer), striped rows, a
// tinted row under the mouse, borders around and between all cells, the thickness of the row
// dividers, a fill per row, row heights, and the width below which it scrolls sideways.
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
};
