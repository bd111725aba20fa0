#pragma once

#include "model/simple_table_data.h"
#include "ui/widgets/table/list_table_data_source.h"

// The rows of a basic table ("ID", "Customer Name", "Mobile No", "Amount"): the first `count`
// demonstration rows (ids 1 to 4 with amounts 999, 449, 149 and 799; a fifth with 349).
class SimpleTableDataSource : public ListTableDataSource<SimpleTableData>
{
public:
    explicit SimpleTableDataSource(int count = 4, QObject *parent = nullptr);

    static QList<SimpleTableData> demonstrationRows(int count);
};

// One source per styling variant of the basic table page; they hold the same rows.
class StripedTableDataSource : public SimpleTableDataSource
{
public:
    using SimpleTableDataSource::SimpleTableDataSource;
};
class HoverableTableDataSource : public SimpleTableDataSource
{
public:
    using SimpleTableDataSource::SimpleTableDataSource;
};
class BorderedTableDataSource : public SimpleTableDataSource
{
public:
    using SimpleTableDataSource::SimpleTableDataSource;
};
class BorderlessTableDataSource : public SimpleTableDataSource
{
public:
    using SimpleTableDataSource::SimpleTableDataSource;
};
class ContextualTableDataSource : public SimpleTableDataSource
{
public:
    using SimpleTableDataSource::SimpleTableDataSource;
};
class SmallTableDataSource : public SimpleTableDataSource
{
public:
    explicit SmallTableDataSource(QObject *parent = nullptr)
        : SimpleTableDataSource(5, parent)
    { }
};
