#pragma once

#include <QLineEdit>

// One box of a verification code: a single digit. A digit typed into the box moves the focus on
// to the next control; Backspace in an empty box moves it back to the previous box; pasting a
// whole six-digit code hands the code to the row (`codePasted`).
class CodeBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit CodeBox(QWidget *parent = nullptr);

    void setPrevious(CodeBox *previous) { m_previous = previous; }
    // Moves the focus to the next control of the window's focus chain.
    void moveFocusOn() { focusNextChild(); }

    // The six digits of `text`, ignoring blanks, or an empty string when it is not such a code.
    static QString codeFrom(const QString &text);
    static constexpr int kCodeLength = 6;

signals:
    void codePasted(const QString &code);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CodeBox *m_previous = nullptr;
};
