#pragma once

#include <QStyledItemDelegate>

class MaterialTableView;

// Paints the cells of a MaterialTableView after its TableStyle: the row's fill (per row, striped
// or hovered), the selected cell, the dividers or borders and the text (with the cell's icon
// before it and its second line under it, see TableCellRole), end-aligned in numeric columns (a
// text too long for its cell ends in an ellipsis and shows whole in a tooltip). Editable cells get
// a text field that writes every keystroke back to the model and is only refilled when the model
// holds another text, so typing survives any repaint.
class MaterialTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MaterialTableDelegate(MaterialTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The fill of a row under the installed theme (invalid: none).
    QColor rowFill(int row) const;

private:
    // The cell less the space it leaves at its ends.
    QRect contentRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The cell's icon, text and second line.
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index, bool selected) const;
    // Whether the cell's text is wider than the cell leaves it (and so painted shortened).
    bool isShortened(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    MaterialTableView *m_view;
};
