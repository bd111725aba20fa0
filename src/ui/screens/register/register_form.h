#pragma once

#include "ui/widgets/auth/auth_form_card.h"

namespace registration {

// The sign-up form: social sign-in, name, e-mail and password, "Sign Up" (to the dashboard) and
// the way back to the login page.
class LoginForm : public AuthFormCard
{
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    QPushButton *signUpButton() const { return m_signUp; }
    QPushButton *signInButton() const { return m_signIn; }

private:
    QPushButton *m_signUp;
    QPushButton *m_signIn;
};

} // namespace registration
