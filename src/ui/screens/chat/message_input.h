#pragma once

#include <QWidget>

class QAbstractButton;
class QLineEdit;

// The input bar under a conversation: a borderless field with the hint "Send message..." and a
// send button on the primary colour. Nothing is ever sent: the button has no action and the
// field keeps what was typed.
class MessageInput : public QWidget
{
    Q_OBJECT

public:
    explicit MessageInput(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QAbstractButton *sendButton() const { return m_send; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_field;
    QAbstractButton *m_send;
};
