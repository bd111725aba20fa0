// Table benchmark with 100,000 generated orders. Sorting: the data table source sorting by each
// sortable column, against std::stable_sort of the same values in a plain vector (the floor any
// table sort pays). First paint: a data table page of 50 rows and a table view of all rows in the
// Material look, against a plain QTableView over the same model (both rendered into an image).
// Prints medians and their ratios; no pass or fail.
//
//   table_bench [--runs N] [--rows N]
#include "app/startup.h"
#include "model/data_table_data.h"
#include "ui/screens/table/data_table_data_source.h"
#include "ui/screens/table/data_table_widget.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

double timeMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

// Shows `widget` at 1200x900 and renders it once: the first paint.
double firstPaintMs(QWidget &widget)
{
    return timeMs([&] {
        widget.resize(1200, 900);
        widget.show();
        QCoreApplication::sendPostedEvents();
        const QPixmap frame = widget.grab();
    });
}

template<class Key>
std::vector<Key> keys(const QList<DataTableData> &rows, Key (*extract)(const DataTableData &))
{
    std::vector<Key> out;
    out.reserve(std::size_t(rows.size()));
    for (const DataTableData &row : rows)
        out.push_back(extract(row));
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 7;
    int rowCount = 100000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(3, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--rows")
            rowCount = std::max(100, QByteArray(argv[i + 1]).toInt());
    }
    QApplication app(argc, argv);
    Startup::configureApplication();
    Startup::prepareToolkit();

    std::mt19937 random(20261215);
    const QList<DataTableData> generated = generateDataTableData(rowCount, random);
    std::printf("table_bench: %d rows, median of %d runs\n\n", rowCount, runs);

    // Sorting, column by column, ascending then descending, from the generated order each time.
    struct Column
    {
        const char *name;
        int index;
        std::function<void(const QList<DataTableData> &, bool)> plain;
    };
    const auto plainNumbers = [](int (*extract)(const DataTableData &)) {
        return [extract](const QList<DataTableData> &rows, bool ascending) {
            std::vector<int> values = keys(rows, extract);
            if (ascending)
                std::stable_sort(values.begin(), values.end());
            else
                std::stable_sort(values.begin(), values.end(), std::greater<>());
        };
    };
    const auto plainTexts = [](QString (*extract)(const DataTableData &)) {
        return [extract](const QList<DataTableData> &rows, bool ascending) {
            std::vector<QString> values = keys(rows, extract);
            if (ascending)
                std::stable_sort(values.begin(), values.end());
            else
                std::stable_sort(values.begin(), values.end(), std::greater<>());
        };
    };
    const Column columns[] = {
        {"ID", 0, plainNumbers([](const DataTableData &r) { return r.id; })},
        {"Customer Name", 1, plainTexts([](const DataTableData &r) { return r.customerName; })},
        {"Product Name", 3, plainTexts([](const DataTableData &r) { return r.productName; })},
        {"Quantity", 4, plainNumbers([](const DataTableData &r) { return r.quantity; })},
        {"Amount", 5, plainNumbers([](const DataTableData &r) { return r.amount; })},
    };
    std::printf("%-16s %-5s %12s %12s %8s\n", "sort by", "dir", "source ms", "vector ms", "ratio");
    for (const Column &column : columns) {
        for (bool ascending : {true, false}) {
            std::vector<double> source;
            std::vector<double> plain;
            for (int run = 0; run < runs; ++run) {
                DataTableOrders orders {.rows = generated};
                // The app's order list owns its rows; a copy sharing them would be copied on
                // the first write, which is not part of sorting.
                orders.rows.detach();
                DataTableDataSource model(&orders);
                // Both take the values out of the rows and sort them; the source also reorders
                // the rows and resets its views.
                plain.push_back(timeMs([&] { column.plain(generated, ascending); }));
                source.push_back(timeMs([&] { model.sortColumn(column.index, ascending); }));
            }
            const double s = medianMs(source);
            const double p = medianMs(plain);
            std::printf("%-16s %-5s %12.2f %12.2f %8.2f\n", column.name, ascending ? "asc" : "desc",
                        s, p, p > 0 ? s / p : 0.0);
        }
    }

    // First paint.
    std::vector<double> page;
    std::vector<double> material;
    std::vector<double> plainView;
    for (int run = 0; run < runs; ++run) {
        DataTableOrders orders {.rows = generated};
        {
            DataTableWidget widget(&orders);
            widget.table()->setRowsPerPage(50);
            page.push_back(firstPaintMs(widget));
        }
        DataTableDataSource model(&orders);
        {
            MaterialTableView view({.minimumWidth = 900});
            view.setModel(&model);
            material.push_back(firstPaintMs(view));
        }
        {
            QTableView view;
            view.setModel(&model);
            view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            view.verticalHeader()->setDefaultSectionSize(48);
            plainView.push_back(firstPaintMs(view));
        }
    }
    const double plainMs = medianMs(plainView);
    std::printf("\n%-34s %10s %8s\n", "first paint", "ms", "ratio");
    std::printf("%-34s %10.2f %8.2f\n", "plain QTableView, all rows", plainMs, 1.0);
    std::printf("%-34s %10.2f %8.2f\n", "MaterialTableView, all rows", medianMs(material),
                plainMs > 0 ? medianMs(material) / plainMs : 0.0);
    std::printf("%-34s %10.2f %8.2f\n", "data table page, 50 rows", medianMs(page),
                plainMs > 0 ? medianMs(page) / plainMs : 0.0);
    return 0;
}
