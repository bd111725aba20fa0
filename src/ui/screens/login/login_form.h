#pragma once

#include "ui/widgets/auth/auth_form_card.h"

class QCheckBox;

namespace login {

// The sign-in form: social sign-in, username and password, "Remember this Device" with
// "Forgot Password?", "Sign In" (to the dashboard) and the way to the registration page.
class LoginForm : public AuthFormCard
{
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    bool rememberThisDevice() const { return m_remember; }
    QCheckBox *rememberBox() const { return m_rememberBox; }
    QPushButton *signInButton() const { return m_signIn; }
    QPushButton *createAccountButton() const { return m_createAccount; }
    QPushButton *forgotPasswordButton() const { return m_forgot; }
    PasswordField *passwordField() const { return m_password; }

private:
    bool m_remember = false;
    QCheckBox *m_rememberBox;
    PasswordField *m_password;
    QPushButton *m_forgot;
    QPushButton *m_signIn;
    QPushButton *m_createAccount;
};

} // namespace login
