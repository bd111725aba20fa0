#pragma once

#include "ui/widgets/table/table_data_source.h"
#include "ui/widgets/table/table_style.h"

#include <QKeySequence>
#include <QPointer>
#include <QTableView>

class MaterialTableHeader;
class QScrollBar;

// A table painted in the Material look of the installed theme, after a TableStyle. Columns share
// the width (fixed-width columns keep theirs); below the style's minimum width the table scrolls
// sideways. An empty table shows "No data available.". Cells can be selected and their text
// copied; the keyboard moves between cells. Clicking a sortable heading sorts the data source
// (the rows, when the view shows a page of them through a proxy) and the heading shows the arrow
// of the order the source reports; sortKey() pressed in the table does the same for the column
// of the current cell (the headings' tooltips name the key), and assistive technology reads each
// sortable heading's order as its description. The sideways scroll bar lies over the bottom row
// rather than under it, so a box sized to its rows needs no vertical scrolling.
class MaterialTableView : public QTableView
{
    Q_OBJECT

public:
    explicit MaterialTableView(const TableStyle &style = {}, QWidget *parent = nullptr);

    const TableStyle &tableStyle() const { return m_style; }
    void setTableStyle(const TableStyle &style);

    // The rows the headings sort and describe; the model shown may be a page of them.
    void setDataSource(TableDataSource *source);
    TableDataSource *dataSource() const { return m_source; }

    void setModel(QAbstractItemModel *model) override;

    // The row under the mouse (-1: none).
    int hoveredRow() const { return m_hoveredRow; }
    // Whether "No data available." shows.
    bool showsEmptyText() const;

    static QString emptyText();
    // The key that sorts by the current cell's column, as a click on its heading does.
    static QKeySequence sortKey();
    // Sorts by `column` as a click on its heading does: the column shown sorted flips its
    // direction, another starts ascending. False when the column does not sort.
    bool sortByColumn(int column);

signals:
    // A sortable heading was clicked (or its key pressed); the source has been sorted by it.
    void sortRequested(int column, bool ascending);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void layoutColumns();
    void placeSidewaysBar();
    int headingWidth(int column) const;
    void setHoveredRow(int row);

    TableStyle m_style;
    MaterialTableHeader *m_header;
    QPointer<TableDataSource> m_source;
    QMetaObject::Connection m_sourceConnection;
    QList<QMetaObject::Connection> m_modelConnections;
    int m_hoveredRow = -1;
    QScrollBar *m_sidewaysBar = nullptr;
};
