#pragma once

#include <QList>
#include <QWidget>

class EditableTableDataSource;
class MaterialTableView;
class QToolButton;

// The editable table: each row's "Edit" cell holds a button that switches the row into edit mode
// (text fields in its four text cells, a save icon) and saves it back; several rows may be in
// edit mode at once. (rows x 60 + 50) high, scrolling sideways below 800 wide.
class EditableTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EditableTableWidget(QWidget *parent = nullptr);

    EditableTableDataSource *source() const { return m_source; }
    MaterialTableView *view() const { return m_view; }
    QToolButton *editButton(int row) const;

private:
    void rebuild();

    EditableTableDataSource *m_source;
    MaterialTableView *m_view;
    QList<QToolButton *> m_buttons;
};
