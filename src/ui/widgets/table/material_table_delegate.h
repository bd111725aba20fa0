#pragma once

#include <QStyledItemDelegate>

class MaterialTableView;

// Paints the cells of a MaterialTableView after its TableStyle: the row's fill (per row, striped
// or hovered), the selected cell, the dividers or borders and the text, end-aligned in numeric
// columns. Editable cells get a text field that writes every keystroke back to the model and
// is only refilled when the model holds another text, so typing survives any repaint.
class MaterialTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MaterialTableDelegate(MaterialTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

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
    MaterialTableView *m_view;
};
