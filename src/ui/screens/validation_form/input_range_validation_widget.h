#pragma once

#include "ui/screens/common/showcase_card.h"

class FieldListForm;

// "Input Range Validation": a text length range, a minimum, a maximum and a range of whole
// numbers, and a hexadecimal colour pattern, then "Submit".
class InputRangeValidationWidget : public ShowcaseCard
{
    Q_OBJECT

public:
    explicit InputRangeValidationWidget(QWidget *parent = nullptr);

    FieldListForm *form() const { return m_form; }

private:
    FieldListForm *m_form;
};
