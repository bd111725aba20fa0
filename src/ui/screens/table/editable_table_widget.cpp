#include "ui/screens/table/editable_table_widget.h"

#include "ui/screens/table/editable_table_data_source.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/table/material_table_view.h"

#include <QToolButton>
#include <QVBoxLayout>

EditableTableWidget::EditableTableWidget(QWidget *parent)
    : QWidget(parent)
    , m_source(new EditableTableDataSource([this] { rebuild(); }, this))
    , m_view(new MaterialTableView(
          {.headingRowHeight = 48, .dataRowHeight = 60, .minimumWidth = 800}, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    m_view->setModel(m_source);
    m_view->setAccessibleName(QStringLiteral("Editable Table"));
    setFixedHeight(m_source->rowCount() * 60 + 50);

    for (int row = 0; row < m_source->rowCount(); ++row) {
        auto *button = new QToolButton;
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, row] { m_source->toggleEditing(row); });
        m_view->setIndexWidget(m_source->index(row, EditableTableDataSource::kEditColumn), button);
        m_buttons << button;
    }
    rebuild();
}

QToolButton *EditableTableWidget::editButton(int row) const
{
    return row >= 0 && row < m_buttons.size() ? m_buttons[row] : nullptr;
}

void EditableTableWidget::rebuild()
{
    for (int row = 0; row < m_source->rowCount(); ++row) {
        const bool editing = m_source->isEditing(row);
        for (int k = 0; k < EditableTableDataSource::kFieldCount; ++k) {
            const QModelIndex cell
                = m_source->index(row, EditableTableDataSource::kFirstFieldColumn + k);
            if (editing && !m_view->isPersistentEditorOpen(cell))
                m_view->openPersistentEditor(cell);
            else if (!editing && m_view->isPersistentEditorOpen(cell))
                m_view->closePersistentEditor(cell);
        }
        QToolButton *button = m_buttons.value(row);
        if (!button)
            continue;
        button->setIcon(
            MaterialIcon::icon(editing ? QStringLiteral("save") : QStringLiteral("edit")));
        // The icon alone shows the action; the name is for screen readers.
        button->setAccessibleName(editing ? QStringLiteral("Save") : QStringLiteral("Edit"));
    }
}
