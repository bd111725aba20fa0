#pragma once

#include <QHeaderView>

class MaterialTableView;

// The heading row of a MaterialTableView: bold headings in the primary colour on primaryContainer
// (when the table's style fills it), numeric headings at the end, and the sort arrow of the
// column the rows are sorted by. Clicking a sortable heading asks the view to sort; its tooltip
// names the key that sorts from the table. A heading
// squeezed into a narrow column gives up some of its insets before its text is cut short.
class MaterialTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit MaterialTableHeader(MaterialTableView *view);

    QSize sizeHint() const override;

    // The bold font of the headings, from the installed theme.
    static QFont headingFont();
    // The width a heading's text takes, with room for the sort arrow in a sortable column.
    int contentWidth(int logicalIndex) const;
    // The part of the heading `section` (in viewport coordinates) that holds its text and arrow:
    // the section less the cell's insets, or less smaller ones (down to the compact insets) where
    // the content would not fit otherwise.
    QRect contentRect(int logicalIndex, const QRect &section) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    bool isSortable(int logicalIndex) const;

    MaterialTableView *m_view;
};
