#pragma once

#include "ui/widgets/auth/auth_form_card.h"

class CodeBoxes;

namespace two_step {

// The verification form: an explanation, the masked mobile number, the six code boxes,
// "Verify My Account" (to the dashboard; the code is not checked) and "Resend" (to the login page).
class LoginForm : public AuthFormCard
{
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    CodeBoxes *codeBoxes() const { return m_code; }
    QPushButton *verifyButton() const { return m_verify; }
    QPushButton *resendButton() const { return m_resend; }

    // Ten asterisks and the last four digits of the demonstration mobile number.
    static QString maskedNumber();

private:
    CodeBoxes *m_code;
    QPushButton *m_verify;
    QPushButton *m_resend;
};

} // namespace two_step
