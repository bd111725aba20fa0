#pragma once

#include <QHeaderView>

class MaterialTableView;

// The heading row of a MaterialTableView: bold headings in the primary colour on primaryContainer
// (when the table's style fills it), numeric headings at the end, and the sort arrow of the
// column the rows are sorted by. Clicking a sortable heading asks the view to sort.
class MaterialTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit MaterialTableHeader(MaterialTableView *view);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool isSortable(int logicalIndex) const;

    MaterialTableView *m_view;
};
