// Sorting a table without the mouse: the sort key pressed in the table sorts by the current
// cell's column exactly as a click on that column's heading does; assistive technology reads each
// sortable heading's order as its description, and a sortable heading's tooltip names the key.

#include "core/localization.h"
#include "tests/ui/accessibility_events.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/table/list_table_data_source.h"
#include "ui/widgets/table/material_table_view.h"

#include <QAccessible>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>

namespace {

// One table row: the name shown in the Fruit column and the weight shown in the Weight column.
struct Fruit
{
    QString name;
    int grams = 0;
};

// A three-column source: Fruit sorts by name, Weight sorts by grams, and Note has an empty
// sortKey, so it cannot sort. The rows start as pear 180, fig 50, apple 120, an order that matches
// no sort, so any re-sort shows in the output.
class FruitSource : public ListTableDataSource<Fruit>
{
public:
    FruitSource()
        : ListTableDataSource<Fruit>(
            {
                {.column = {.label = QStringLiteral("Fruit")},
                 .text = [](const Fruit &f) { return f.name; },
                 .sortKey =
                     [](const Fruit &f) {
                         return TableSortKey(f.name);
                     }},
                {.column = {.label = QStringLiteral("Weight"), .numeric = true},
                 .text = [](const Fruit &f) { return QString::number(f.grams); },
                 .sortKey =
                     [](const Fruit &f) {
                         // The key is numeric, so weights order as 50 < 120 < 180. Sorting their
                         // text instead would give "120 180 50".
                         return TableSortKey(qint64(f.grams));
                     }},
                {.column = {.label = QStringLiteral("Note")},
                 .text = [](const Fruit &) { return QString(); },
                 .sortKey = {}},
            },
            {{QStringLiteral("pear"), 180},
             {QStringLiteral("fig"), 50},
             {QStringLiteral("apple"), 120}})
    { }
};

using SortBy = std::function<void(MaterialTableView &, int column)>;

// Clicks the middle of the column's heading section. The point is in header viewport coordinates,
// which is what sectionViewportPosition returns, so it still hits the section if the header
// scrolls.
void clickHeading(MaterialTableView &view, int column)
{
    QHeaderView *header = view.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The view needs focus so the key event reaches it. The current cell is moved into the wanted
// column, because the sort key sorts by the current cell's column.
void pressSortKey(MaterialTableView &view, int column)
{
    view.setFocus();
    view.setCurrentIndex(view.model()->index(1, column));
    // Only the first key combination of the sort sequence is pressed. If the sequence held more
    // than one chord, the rest would not be sent.
    const QKeyCombination key = MaterialTableView::sortKey()[0];
    QTest::keyClick(&view, key.key(), key.keyboardModifiers());
}

// Joins the display text of column c, top to bottom in the view's current order, with single
// spaces. After sorting Weight ascending it gives "50 120 180".
QString column(const MaterialTableView &view, int c)
{
    QStringList out;
    for (int r = 0; r < view.model()->rowCount(); ++r)
        out << view.model()->index(r, c).data().toString();
    return out.join(QLatin1Char(' '));
}

// Reaches the heading through the accessibility tree, from the table to the cell in row 0 of
// column c and then to that cell's column header. "(no heading)" makes a missing heading fail
// visibly instead of reading as an empty description.
QString headingDescription(MaterialTableView &view, int c)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&view);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(0, c);
    const QList<QAccessibleInterface *> headings = cell->tableCellInterface()->columnHeaderCells();
    return headings.isEmpty() ? QStringLiteral("(no heading)")
                              : headings.first()->text(QAccessible::Description);
}

class TableSortAccess : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        // The expected English texts ("Sorted ascending", "Sort by this column (%1)") only match
        // under the English locale.
        Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
    }
};

TEST_F(TableSortAccess, SortKeyDoesWhatAClickOnTheHeadingDoes)
{
    // Each way of sorting runs the same script on a fresh source and view, so both must produce
    // identical row orders.
    const struct
    {
        const char *way;
        SortBy sortBy;
    } ways[] = {{"click on the heading", clickHeading}, {"sort key in the table", pressSortKey}};
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        FruitSource source;
        MaterialTableView view;
        view.setModel(&source);
        showOffscreen(&view, 600);
        w.sortBy(view, 1);
        EXPECT_EQ(column(view, 1), QStringLiteral("50 120 180"));
        // A second sort on the same column flips it to descending.
        w.sortBy(view, 1);
        EXPECT_EQ(column(view, 1), QStringLiteral("180 120 50"));
        // Another column starts ascending; a column that does not sort leaves the rows alone.
        w.sortBy(view, 0);
        EXPECT_EQ(column(view, 0), QStringLiteral("apple fig pear"));
        w.sortBy(view, 2);
        EXPECT_EQ(column(view, 0), QStringLiteral("apple fig pear"));
        // Sorting by Note is ignored: the rows keep the Fruit order and the source still reports
        // column 0.
        EXPECT_EQ(source.sortedColumn(), 0);
    }
}

TEST_F(TableSortAccess, OtherKeysDoNotSort)
{
    FruitSource source;
    MaterialTableView view;
    view.setModel(&source);
    showOffscreen(&view, 600);
    view.setFocus();
    view.setCurrentIndex(source.index(0, 1));
    // Ctrl+S and a bare S are assumed not to be the sort key. A sortedColumn of -1 means nothing
    // is sorted, so the rows stay in source order.
    QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_S);
    EXPECT_EQ(source.sortedColumn(), -1);
    EXPECT_EQ(column(view, 1), QStringLiteral("180 50 120"));
}

TEST_F(TableSortAccess, HeadingsDescribeTheOrderTheyPutTheRowsIn)
{
    // As with a reader running: the table's accessible cells follow each re-sort of the rows.
    AccessibilityEventRecorder reader;
    FruitSource source;
    MaterialTableView view;
    view.setModel(&source);
    showOffscreen(&view, 600);
    // The steps run in order on one view, and each step's expected descriptions build on the sorts
    // done before it.
    const struct
    {
        const char *after;
        std::function<void()> act;
        QString fruit, weight;
    } steps[] = {
        {"nothing sorted", [] {}, QStringLiteral("Not sorted"), QStringLiteral("Not sorted")},
        {"weight sorted", [&] { view.sortByColumn(1); }, QStringLiteral("Not sorted"),
         QStringLiteral("Sorted ascending")},
        {"weight sorted again", [&] { view.sortByColumn(1); }, QStringLiteral("Not sorted"),
         QStringLiteral("Sorted descending")},
        {"fruit sorted", [&] { view.sortByColumn(0); }, QStringLiteral("Sorted ascending"),
         QStringLiteral("Not sorted")},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.after);
        s.act();
        EXPECT_EQ(headingDescription(view, 0), s.fruit);
        EXPECT_EQ(headingDescription(view, 1), s.weight);
        // A heading that does not sort has no order to tell.
        EXPECT_EQ(headingDescription(view, 2), QString());
    }
}

TEST_F(TableSortAccess, SortableHeadingsTipNameTheKey)
{
    FruitSource source;
    MaterialTableView view;
    view.setModel(&source);
    showOffscreen(&view, 600);
    QHeaderView *header = view.horizontalHeader();
    const QString key = MaterialTableView::sortKey().toString(QKeySequence::NativeText);
    // The Note heading is checked before the Fruit heading. hideText clears any earlier tip so a
    // stale tooltip cannot satisfy the check.
    for (int c : {2, 0}) {
        SCOPED_TRACE(c);
        QToolTip::hideText();
        // The help event lands 5 pixels inside the section's leading edge, in viewport
        // coordinates. Its global position is mapped for the tooltip.
        const QPoint at(header->sectionViewportPosition(c) + 5, header->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(header->viewport(), &help);
        if (c == 0)
            EXPECT_EQ(QToolTip::text(), QStringLiteral("Sort by this column (%1)").arg(key));
        else
            EXPECT_FALSE(QToolTip::text().contains(key)) << "Note does not sort";
    }
}

} // namespace
