#pragma once

#include <QList>
#include <QString>
#include <random>

// One order of the data table.
struct DataTableData
{
    int id = 0; // 1-based position at generation
    QString customerName;
    QString email; // the name in lower case, spaces as dots, at the demonstration domain
    QString productName;
    int quantity = 0; // 1 to 20
    int amount = 0; // quantity x unit price (10 to 59)
};

// The order list every data table page of a run works on, and the order it was last sorted in
// (column index and direction; the generated list is in id order, ascending), so that a page
// opened later shows the sort arrow that describes the rows it shows.
struct DataTableOrders
{
    QList<DataTableData> rows;
    int sortColumn = 0;
    bool sortAscending = true;
};

// `count` orders drawn from `random`: uniformly one of ten names, one of eight products, a
// quantity of 1 to 20 and a unit price of 10 to 59.
QList<DataTableData> generateDataTableData(int count, std::mt19937 &random);

// The shared list of 57 orders, generated on first use with a seed that differs from run to run.
DataTableOrders &dataTableDataList();
