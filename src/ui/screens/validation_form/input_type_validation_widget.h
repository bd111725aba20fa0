#pragma once

#include "ui/screens/common/showcase_card.h"

class FieldListForm;

// "Input Type Validation": one field per kind of input (required text, e-mail, URL, digits,
// number, alphanumeric) and "Submit".
class InputTypeValidationWidget : public ShowcaseCard
{
    Q_OBJECT

public:
    explicit InputTypeValidationWidget(QWidget *parent = nullptr);

    FieldListForm *form() const { return m_form; }

private:
    FieldListForm *m_form;
};
