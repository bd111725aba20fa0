/*
 * Builds the verification form on the auth form card: an explanation, the masked number, a prompt,
 * the code boxes, the main Verify button and a Resend footer link. Both buttons only navigate:
 * Verify goes to the dashboard and Resend goes to the login route. Nothing reads the code typed
 * into the boxes.
 */
#include "ui/screens/two_step/two_step_form.h"

#include "ui/widgets/auth/auth_navigation.h"
#include "ui/widgets/auth/code_boxes.h"
#include "ui/widgets/material/themed_label.h"

#include <QPushButton>

using quillary::TextStyleRole;

namespace two_step {

namespace {
constexpr const char *kLastDigits = "7316";
}

QString LoginForm::maskedNumber()
{
    // Ten asterisks followed by the four fixed digits, 14 characters in all.
    return QString(10, QLatin1Char('*')) + QLatin1String(kLastDigits);
}

LoginForm::LoginForm(QWidget *parent)
    : AuthFormCard(parent)
{
    addExplanation(QStringLiteral("We sent a verification code to your mobile. Enter the code "
                                  "from the mobile in the field below."));
    auto *number = new ThemedLabel(maskedNumber(), TextStyleRole::titleMedium, this);
    number->setAlignment(Qt::AlignCenter);
    addWidget(number);
    auto *label = new ThemedLabel(QStringLiteral("Type your 6 digits security code"),
                                  TextStyleRole::bodyMedium, this);
    label->setWeight(QFont::Medium);
    addWidget(label, 20);
    m_code = new CodeBoxes(this);
    addWidget(m_code, 8);
    m_verify = addMainButton(QStringLiteral("Verify My Account"), 16);
    AuthNavigation::leadTo(m_verify, DashboardRoute());
    m_resend = addFooter(QStringLiteral("Didn't get the code ?"), QStringLiteral("Resend"), 8);
    AuthNavigation::leadTo(m_resend, LoginRoute());
}

} // namespace two_step
