#include "ui/widgets/form/form_group.h"

#include "ui/widgets/form/form_field.h"

FormGroup::FormGroup(QObject *parent)
    : QObject(parent)
{ }

void FormGroup::add(FormField *field)
{
    m_fields << field;
}

void FormGroup::remove(FormField *field)
{
    m_fields.removeAll(field);
}

QList<FormField *> FormGroup::fields() const
{
    QList<FormField *> out;
    for (const QPointer<FormField> &field : m_fields) {
        if (field)
            out << field.data();
    }
    return out;
}

bool FormGroup::validate()
{
    bool valid = true;
    FormField *firstInvalid = nullptr;
    for (FormField *field : fields()) {
        if (!field->validate()) {
            valid = false;
            if (!firstInvalid)
                firstInvalid = field;
        }
    }
    if (firstInvalid && firstInvalid->focusTarget())
        firstInvalid->focusTarget()->setFocus(Qt::OtherFocusReason);
    return valid;
}

QList<FormField *> FormGroup::invalidFields() const
{
    QList<FormField *> out;
    for (FormField *field : fields()) {
        if (!field->errorText().isEmpty())
            out << field;
    }
    return out;
}

QList<QWidget *> FormGroup::focusTargets() const
{
    QList<QWidget *> out;
    for (FormField *field : fields())
        out << field->focusTarget();
    return out;
}

namespace FormFocus {
void chain(const QList<QWidget *> &widgets)
{
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}
} // namespace FormFocus
