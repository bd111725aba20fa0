/*
 * A one-digit line edit for a verification code. The validator and length limit admit one digit at
 * most, and an edit that leaves one digit moves focus on. Key presses are intercepted so that
 * pasting a whole code becomes a signal and Backspace in an empty box steps back.
 */
#include "ui/widgets/auth/code_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

CodeBox::CodeBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setInputMethodHints(Qt::ImhDigitsOnly);
    setMaxLength(1);
    // The "?" lets the box be empty, so erasing its digit stays valid.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
    // textEdited fires only on user edits, not on setText, so filling the boxes in code does not
    // chain focus moves.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.size() == 1)
            moveFocusOn();
    });
}

QString CodeBox::codeFrom(const QString &text)
{
    QString digits = text;
    // Example: "123 456" becomes "123456" and matches; "12345" or "12a456" gives an empty string.
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression code(QStringLiteral("^[0-9]{%1}$").arg(kCodeLength));
    return code.match(digits).hasMatch() ? digits : QString();
}

void CodeBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Only a paste of a whole code is taken over; any other paste falls through to QLineEdit,
        // where the validator admits one digit at most.
        if (const QString code = codeFrom(QGuiApplication::clipboard()->text()); !code.isEmpty()) {
            emit codePasted(code);
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Backspace && text().isEmpty() && m_previous) {
        m_previous->setFocus(Qt::BacktabFocusReason);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
