#include "ui/screens/login/login_form.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/auth/auth_navigation.h"
#include "ui/widgets/auth/password_field.h"
#include "ui/widgets/auth/social_sign_in_block.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace login {

LoginForm::LoginForm(QWidget *parent)
    : AuthFormCard(parent)
{
    addWidget(new SocialSignInBlock(this));
    addField(QStringLiteral("Username"), QStringLiteral("Enter your Username here."));
    m_password = addPasswordField(QStringLiteral("Password"),
                                  QStringLiteral("Enter your Password here."), 16);

    auto *options = new QWidget(this);
    auto *row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    m_rememberBox = new QCheckBox(QStringLiteral("Remember this Device"), options);
    connect(m_rememberBox, &QCheckBox::toggled, this, [this](bool on) { m_remember = on; });
    row->addWidget(m_rememberBox);
    row->addStretch(1);
    m_forgot = new QPushButton(QStringLiteral("Forgot Password?"), options);
    Material::setButtonKind(m_forgot, Material::ButtonKind::text);
    row->addWidget(m_forgot);
    addWidget(options, 8);

    m_signIn = addMainButton(QStringLiteral("Sign In"), 16);
    AuthNavigation::leadTo(m_signIn, DashboardRoute());
    m_createAccount
        = addFooter(QStringLiteral("New to Quillary?"), QStringLiteral("Create an account"), 24);
    AuthNavigation::leadTo(m_createAccount, RegisterRoute());
}

} // namespace login
