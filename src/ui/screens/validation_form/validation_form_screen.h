#pragma once

#include "ui/screens/common/showcase_screen.h"

class InputRangeValidationWidget;
class InputTypeValidationWidget;
class ValidationFormWidget;

// "Validation Form": the registration form, then the input type and input range cards side by
// side (stacked on mobile).
class ValidationFormScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ValidationFormScreen(QWidget *parent = nullptr);

    ValidationFormWidget *form() const { return m_form; }
    InputTypeValidationWidget *inputTypes() const { return m_types; }
    InputRangeValidationWidget *inputRanges() const { return m_ranges; }

private:
    ValidationFormWidget *m_form;
    InputTypeValidationWidget *m_types;
    InputRangeValidationWidget *m_ranges;
};
