#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FormField;
class QWidget;

// The fields of one form, validated together: submitting checks every field (each shows its
// own message) and puts the keyboard focus on the first that failed. Fields deleted with their
// row leave the group by themselves.
class FormGroup : public QObject
{
    Q_OBJECT

public:
    explicit FormGroup(QObject *parent = nullptr);

    void add(FormField *field);
    void remove(FormField *field);
    QList<FormField *> fields() const;

    // Checks every field; true when all pass.
    bool validate();
    // The fields whose last check failed, in order.
    QList<FormField *> invalidFields() const;
    // The controls of the fields that take the keyboard focus, in order.
    QList<QWidget *> focusTargets() const;

private:
    QList<QPointer<FormField>> m_fields;
};

// Keyboard order: makes Tab visit `widgets` in the order given (top to bottom), e.g. after rows
// were added below the form's buttons.
namespace FormFocus {
void chain(const QList<QWidget *> &widgets);
}
