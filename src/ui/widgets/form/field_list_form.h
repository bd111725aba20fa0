#pragma once

#include "ui/widgets/form/labeled_text_field.h"

#include <QList>
#include <QWidget>

class FormGroup;
class QPushButton;

// A column of text fields built from their specs, `spacing` apart, then "Submit": submitting
// checks every field and, when all pass, shows "Form submitted successfully!" in a snack bar.
class FieldListForm : public QWidget
{
    Q_OBJECT

public:
    FieldListForm(const QList<FieldSetup> &specs, int spacing, QWidget *parent = nullptr);

    FormGroup *form() const { return m_form; }
    QList<LabeledTextField *> fields() const { return m_fields; }
    QPushButton *submitButton() const { return m_submit; }
    bool submit();

private:
    FormGroup *m_form;
    QList<LabeledTextField *> m_fields;
    QPushButton *m_submit = nullptr;
};
