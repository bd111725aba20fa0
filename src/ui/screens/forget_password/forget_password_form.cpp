/*
 * Fills the shared auth form card with the reset request: an explanation, an e-mail field and two
 * buttons. AuthNavigation links each button to a route.
 */
#include "ui/screens/forget_password/forget_password_form.h"

#include "ui/widgets/auth/auth_navigation.h"

#include <QPushButton>

namespace forget_password {

LoginForm::LoginForm(QWidget *parent)
    : AuthFormCard(parent)
{
    addExplanation(QStringLiteral("Please enter the email address associated with your account "
                                  "and We will email you a link to reset your password."));
    addField(QStringLiteral("Email Address"), QStringLiteral("Enter your Email Address here."), 40);
    m_forget = addMainButton(QStringLiteral("Forget Password"), 16);
    // This button only navigates to the dashboard; the field's text is not read here.
    AuthNavigation::leadTo(m_forget, DashboardRoute());
    m_back = addRaisedButton(QStringLiteral("Back to Login"), 8);
    AuthNavigation::leadTo(m_back, LoginRoute());
}

} // namespace forget_password
