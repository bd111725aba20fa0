/*
 * Builds the basic table page. For each entry of a fixed variant list it adds a titled card
 * holding a MaterialTableView with that variant's style, height and data source, and records the
 * table in m_tables in list order.
 */
#include "ui/screens/table/basic_table_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/basic_table_data_sources.h"
#include "ui/widgets/table/material_table_view.h"

#include <functional>
#include <memory>

namespace {

// The same padding above and below the content of every card.
constexpr int kCardVerticalPadding = 20;

// Row fills of the contextual table at 20 %: green, blue, yellow, blue; further rows none.
QColor contextualFill(int row, const quillary::ThemeData &)
{
    static const QRgb fills[] = {0xFF4CAF50, 0xFF2196F3, 0xFFFFEB3B, 0xFF2196F3};
    // A negative row, or any row past the four fills, gets a default, invalid QColor.
    if (row < 0 || row >= int(std::size(fills)))
        return {};
    QColor c = QColor::fromRgba(fills[row]);
    c.setAlphaF(0.2);
    return c;
}

// One entry of the page: a Latin-1 card title, the table's fixed height in pixels, its style, and
// a factory that builds the data source under the given parent.
struct BasicTableVariant
{
    const char *title;
    int height;
    TableStyle style;
    std::function<TableDataSource *(QObject *)> source;
};

QList<BasicTableVariant> variants()
{
    // Every variant sets the same minimum width of 600. Any field a variant leaves out keeps
    // TableStyle's default.
    const TableStyle plain {.minimumWidth = 600};
    return {
        {"Simple Table", 280, plain,
         [](QObject *p) {
             return new SimpleTableDataSource(4, p);
         }},
        {"Striped Table",
         280,
         {.striped = true, .minimumWidth = 600},
         [](QObject *p) {
             return new StripedTableDataSource(4, p);
         }},
        {"Hoverable Table",
         280,
         {.hoverHighlight = true, .minimumWidth = 600},
         [](QObject *p) {
             return new HoverableTableDataSource(4, p);
         }},
        {"Bordered Table",
         250,
         {.bordered = true, .minimumWidth = 600},
         [](QObject *p) {
             return new BorderedTableDataSource(4, p);
         }},
        {"Borderedless Table",
         280,
         {.headingFilled = false, .dividerThickness = 0, .minimumWidth = 600},
         [](QObject *p) {
             return new BorderlessTableDataSource(4, p);
         }},
        {"Contextual Table",
         280,
         {.headingFilled = false,
          .dividerThickness = 0,
          .rowFill = contextualFill,
          .minimumWidth = 600},
         [](QObject *p) {
             return new ContextualTableDataSource(4, p);
         }},
        {"Small Table",
         240,
         {.headingFilled = false, .headingRowHeight = 40, .dataRowHeight = 32, .minimumWidth = 600},
         [](QObject *p) {
             return new SmallTableDataSource(p);
         }},
    };
}

} // namespace

BasicTableScreen::BasicTableScreen(QWidget *parent)
    : ShowcaseScreen(BasicTableRoute().pageName, QStringLiteral("Basic Table"), parent)
{
    for (const BasicTableVariant &variant : variants()) {
        const QString title = QString::fromLatin1(variant.title);
        ShowcaseCard *card = inside()->addCard(inside()->card(title));
        card->setVerticalPadding(kCardVerticalPadding);
        auto *table = new MaterialTableView(variant.style);
        // The title names the table both for lookup by object name and for assistive technology.
        table->setObjectName(title);
        table->setAccessibleName(title);
        // The factory gets the table as parent, so the source goes with its table.
        table->setModel(variant.source(table));
        table->setFixedHeight(variant.height);
        card->addWidget(table);
        m_tables << table;
    }
}
