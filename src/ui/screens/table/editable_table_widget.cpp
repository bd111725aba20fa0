/*
 * Shows the editable table's source in a MaterialTableView, with an edit button in each row's last
 * cell. A click toggles that row's edit mode in the source. The source's callback then runs
 * rebuild, which opens or closes the row's persistent editors and swaps the button's icon and
 * accessible name.
 */
#include "ui/screens/table/editable_table_widget.h"

#include "ui/screens/table/editable_table_data_source.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_metrics.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kIconButtonSize = 40;
constexpr int kIconButtonInset = 8; // between the button's edge and its icon
} // namespace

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
    CatalogueName::setName(m_view, QStringLiteral("a11y.tables.editableTable"));
    // Five rows give 5 x 60 + 50 = 350, matching the 60-high data rows.
    setFixedHeight(m_source->rowCount() * 60 + 50);

    for (int row = 0; row < m_source->rowCount(); ++row) {
        // An icon button at the start of its cell, under the column's heading.
        auto *cell = new QWidget;
        auto *line = new QHBoxLayout(cell);
        // The left margin is the cell padding less the button's inset, so the icon, not the
        // button's edge, lines up with the padding.
        line->setContentsMargins(TableMetrics::kCellPadding - kIconButtonInset, 0, 0, 0);
        auto *button = new QToolButton(cell);
        button->setAutoRaise(true);
        button->setFixedSize(kIconButtonSize, kIconButtonSize);
        line->addWidget(button, 0, Qt::AlignLeading | Qt::AlignVCenter);
        line->addStretch(1);
        // The button captures its own row, so a click goes straight to that row's toggle.
        connect(button, &QToolButton::clicked, this, [this, row] { m_source->toggleEditing(row); });
        m_view->setIndexWidget(m_source->index(row, EditableTableDataSource::kEditColumn), cell);
        m_buttons << button;
    }
    // Sets each button's icon and name, and opens editors for any row already in edit mode.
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
            // Checking whether an editor is already open stops a rebuild caused by one row from
            // reopening, or reselecting the text in, the editors of rows that were already
            // editing.
            if (editing && !m_view->isPersistentEditorOpen(cell)) {
                m_view->openPersistentEditor(cell);
                // The view selects a new editor's whole text; a row entering edit mode shows
                // its values with nothing selected.
                if (auto *line = qobject_cast<QLineEdit *>(m_view->indexWidget(cell)))
                    line->deselect();
            } else if (!editing && m_view->isPersistentEditorOpen(cell))
                m_view->closePersistentEditor(cell);
        }
        // value() yields null for a row without a button, and that row is skipped.
        QToolButton *button = m_buttons.value(row);
        if (!button)
            continue;
        button->setIcon(
            MaterialIcon::icon(editing ? QStringLiteral("save") : QStringLiteral("edit")));
        // The icon alone shows the action; the name is for screen readers.
        CatalogueName::setName(
            button, editing ? QStringLiteral("common.save") : QStringLiteral("a11y.common.edit"));
    }
}
