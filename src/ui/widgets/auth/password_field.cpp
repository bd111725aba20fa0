#include "ui/widgets/auth/password_field.h"

#include "ui/style/material_icon.h"

#include <QLineEdit>

PasswordField::PasswordField(QWidget *parent)
    : TextField(parent)
{
    connect(this, &TextField::suffixClicked, this, [this] { setRevealed(!m_revealed); });
    setRevealed(false);
}

void PasswordField::setRevealed(bool revealed)
{
    m_revealed = revealed;
    lineEdit()->setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    // The eye shows what a click does: reveal while hidden, hide while shown.
    setSuffixIcon(MaterialIcon::icon(revealed ? QStringLiteral("visibility_off")
                                              : QStringLiteral("visibility")));
    setToolTip(QString());
}
