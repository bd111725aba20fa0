/*
 * Builds one text field per spec, registers each with a FormGroup, and stacks them above a Submit
 * button. Clicking Submit or calling submit() validates the whole group, and only a full pass
 * shows the snack bar and returns true.
 */
#include "ui/widgets/form/field_list_form.h"

#include "ui/widgets/form/form_group.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QPushButton>
#include <QVBoxLayout>

FieldListForm::FieldListForm(const QList<FieldSetup> &specs, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_form(new FormGroup(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (const FieldSetup &setup : specs) {
        LabeledTextField *field = LabeledTextField::create(setup, this);
        m_form->add(field);
        m_fields << field;
        column->addWidget(field);
    }
    m_submit = new QPushButton(QStringLiteral("Submit"), this); // after the fields in Tab order
    column->addWidget(m_submit, 0, Qt::AlignLeading);
    connect(m_submit, &QPushButton::clicked, this, &FieldListForm::submit);
}

bool FieldListForm::submit()
{
    // A failed check returns false without showing a snack bar.
    if (!m_form->validate())
        return false;
    SnackBar::showOn(this, QStringLiteral("Form submitted successfully!"));
    return true;
}
