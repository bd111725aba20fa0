#pragma once

#include <QString>

// A column of a table: its heading, whether it holds numbers (end-aligned), whether its heading
// sorts the rows, and a fixed width (0: an equal share of the width the fixed columns leave).
struct TableColumn
{
    QString label;
    bool numeric = false;
    bool sortable = false;
    int fixedWidth = 0;
};
