/*
 * Builds the sign-up card: a social sign-in block, then name, e-mail and password fields, a "Sign
 * Up" button wired to the dashboard route and a footer link wired to the login route.
 */
#include "ui/screens/register/register_form.h"

#include "ui/widgets/auth/auth_navigation.h"
#include "ui/widgets/auth/social_sign_in_block.h"

#include <QPushButton>

namespace registration {

LoginForm::LoginForm(QWidget *parent)
    : AuthFormCard(parent)
{
    addWidget(new SocialSignInBlock(this));
    addField(QStringLiteral("Name"), QStringLiteral("Enter your Full Name here."));
    addField(QStringLiteral("Email"), QStringLiteral("Enter your email here."), 16);
    addPasswordField(QStringLiteral("Password"), QStringLiteral("Enter your Password here."), 16);
    // Both buttons are kept in members so the header's getters can hand them out.
    m_signUp = addMainButton(QStringLiteral("Sign Up"), 16);
    AuthNavigation::leadTo(m_signUp, DashboardRoute());
    m_signIn = addFooter(QStringLiteral("Already have a Account?"), QStringLiteral("SignIn"), 24);
    AuthNavigation::leadTo(m_signIn, LoginRoute());
}

} // namespace registration
