/*
 * Fills an AuthFormCard in order: social sign-in, username, password, a spread row with the
 * remember box and the forgot link, the main button and a footer link. Through AuthNavigation,
 * Sign In leads to the dashboard route and the footer link to the registration route. The remember
 * box's state is copied into m_remember on each toggle.
 */
#include "ui/screens/login/login_form.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/auth/auth_navigation.h"
#include "ui/widgets/auth/password_field.h"
#include "ui/widgets/auth/social_sign_in_block.h"
#include "ui/widgets/auth/spread_row.h"

#include <QCheckBox>
#include <QPushButton>

namespace login {

LoginForm::LoginForm(QWidget *parent)
    : AuthFormCard(parent)
{
    addWidget(new SocialSignInBlock(this));
    addField(QStringLiteral("Username"), QStringLiteral("Enter your Username here."));
    m_password = addPasswordField(QStringLiteral("Password"),
                                  QStringLiteral("Enter your Password here."), 16);

    m_rememberBox = new QCheckBox(QStringLiteral("Remember this Device"));
    // Keeps m_remember in step with the box so rememberThisDevice() reads a plain flag; both start
    // out false and unchecked.
    connect(m_rememberBox, &QCheckBox::toggled, this, [this](bool on) { m_remember = on; });
    m_forgot = new QPushButton(QStringLiteral("Forgot Password?"));
    Material::setButtonKind(m_forgot, Material::ButtonKind::text);
    addWidget(new SpreadRow(m_rememberBox, m_forgot, this), 8);

    m_signIn = addMainButton(QStringLiteral("Sign In"), 16);
    // The navigation is attached right after the button is created, so the button has a
    // destination from the start.
    AuthNavigation::leadTo(m_signIn, DashboardRoute());
    m_createAccount
        = addFooter(QStringLiteral("New to Quillary?"), QStringLiteral("Create an account"), 24);
    AuthNavigation::leadTo(m_createAccount, RegisterRoute());
}

} // namespace login
