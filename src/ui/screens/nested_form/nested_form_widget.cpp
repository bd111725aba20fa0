/*
 * Keeps a list of UserRow widgets over one shared FormGroup that every row adds its fields to.
 * Each row is wrapped in a block with an optional divider and trailing space. addRow and removeRow
 * change the list, the group and the layout together, then rebuild the Tab chain through relink.
 * Submit validates the whole group before it reports the row count.
 */
#include "ui/screens/nested_form/nested_form_widget.h"

#include "ui/screens/nested_form/user_row.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/surfaces/material_divider.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QPushButton>
#include <QVBoxLayout>

NestedFormWidget::NestedFormWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
    , m_form(new FormGroup(this))
    , m_rowsColumn(new QVBoxLayout())
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_rowsColumn->setSpacing(0);
    column->addLayout(m_rowsColumn);
    // The first row is made before the buttons: Tab meets widgets in the order they were made.
    addRow();
    m_add = new QPushButton(QStringLiteral("Add"), this);
    m_submit = new QPushButton(QStringLiteral("Submit"), this);
    column->addSpacing(16);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    buttons->addWidget(m_add);
    buttons->addWidget(m_submit);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &NestedFormWidget::addRow);
    connect(m_submit, &QPushButton::clicked, this, &NestedFormWidget::submit);
}

void NestedFormWidget::setScreenType(ScreenType screenType)
{
    // Stored so that rows made later start in the right arrangement; existing rows are rearranged
    // here, and they sit side by side only on desktop.
    m_screenType = screenType;
    for (UserRow *row : std::as_const(m_rows))
        row->setSideBySide(screenType == ScreenType::desktop);
}

UserRow *NestedFormWidget::addRow()
{
    // Each row with its divider and the 16 below it.
    auto *block = new QWidget(this);
    auto *blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(0, 0, 0, 0);
    blockColumn->setSpacing(0);
    // Only rows after the first get a divider above them and a remove icon, so the first row can
    // never ask to be removed.
    if (!m_rows.isEmpty())
        blockColumn->addWidget(new MaterialDivider(Qt::Horizontal, block));
    auto *row = new UserRow(!m_rows.isEmpty(), m_screenType == ScreenType::desktop, m_form, block);
    connect(row, &UserRow::removeRequested, this, &NestedFormWidget::removeRow);
    m_rows << row;
    blockColumn->addWidget(row);
    blockColumn->addSpacing(16);
    m_rowsColumn->addWidget(block);
    // Shown at once, so a row added while the form is visible appears immediately.
    block->show();
    relink();
    return row;
}

bool NestedFormWidget::removeRow(UserRow *row)
{
    // Returns false when only one row is left or the row is not tracked, e.g. on a repeated
    // request for a row already waiting to be deleted.
    if (m_rows.size() <= 1 || !m_rows.contains(row))
        return false;
    m_rows.removeAll(row);
    // Its fields leave the form at once; the widgets go once the click that asked for it
    // has returned (the remove icon is one of them).
    for (FormField *field :
         {static_cast<FormField *>(row->firstName()), static_cast<FormField *>(row->lastName()),
          static_cast<FormField *>(row->email())})
        m_form->remove(field);
    QWidget *block = row->parentWidget();
    block->hide();
    m_rowsColumn->removeWidget(block);
    block->deleteLater();
    // The first remaining row loses its divider: a divider only separates rows.
    if (QWidget *first = m_rows.constFirst()->parentWidget()) {
        if (auto *divider
            = first->findChild<MaterialDivider *>(QString(), Qt::FindDirectChildrenOnly))
            divider->hide();
    }
    relink();
    return true;
}

void NestedFormWidget::relink()
{
    QList<QWidget *> order;
    for (UserRow *row : std::as_const(m_rows))
        order << row->focusOrder();
    // m_add is still null while the constructor makes the first row, so the buttons join the chain
    // only from later calls.
    if (m_add)
        order << m_add << m_submit;
    FormFocus::chain(order);
}

void NestedFormWidget::submit()
{
    if (!m_form->validate())
        return;
    // E.g. three valid rows give "Form submitted: 3 users".
    SnackBar::showOn(this,
                     QStringLiteral("Form submitted: ") + QString::number(m_rows.size())
                         + QStringLiteral(" users"));
}
