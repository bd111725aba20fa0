#pragma once

#include "ui/widgets/auth/auth_form_card.h"

namespace forget_password {

// The password reset request: an explanation, the e-mail address, "Forget Password" (to the
// dashboard; no mail is sent) and "Back to Login".
class LoginForm : public AuthFormCard
{
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    QPushButton *forgetPasswordButton() const { return m_forget; }
    QPushButton *backToLoginButton() const { return m_back; }

private:
    QPushButton *m_forget;
    QPushButton *m_back;
};

} // namespace forget_password
