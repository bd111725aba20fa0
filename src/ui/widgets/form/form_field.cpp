/*
 * Runs a field's rules and reports the result. Checking turns live on the first `validate`, after
 * which each value change and each new rule set is checked again.
 */
#include "ui/widgets/form/form_field.h"

#include <QAccessible>

FormField::FormField(QWidget *parent)
    : QWidget(parent)
{ }

void FormField::setRules(FieldRules rules)
{
    m_rules = std::move(rules);
    // Before the first submit, swapping rules shows no message.
    if (m_live)
        setError(m_rules.firstFailure(value()));
}

bool FormField::validate()
{
    m_live = true;
    setError(m_rules.firstFailure(value()));
    return m_error.isEmpty();
}

void FormField::valueChanged()
{
    if (m_live)
        setError(m_rules.firstFailure(value()));
}

void FormField::setError(const QString &message)
{
    // An unchanged message returns early, so assistive technology is not alerted again on every
    // keystroke.
    if (message == m_error)
        return;
    m_error = message;
    showError(message);
    if (QWidget *target = focusTarget()) {
        target->setAccessibleDescription(message);
        if (!message.isEmpty() && QAccessible::isActive()) {
            QAccessibleEvent event(target, QAccessible::Alert);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit errorChanged(message);
}
