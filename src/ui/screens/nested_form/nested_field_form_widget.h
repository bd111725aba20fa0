#pragma once

#include <QList>
#include <QWidget>

class FormGroup;
class LabeledTextArea;
class LabeledTextField;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// A contact form with a repeatable phone field: name, e-mail, the phone fields (each with an
// add and a remove icon; the last one cannot be removed), gender and a message. "Submit" shows
// everything entered in one message.
class NestedFieldFormWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NestedFieldFormWidget(QWidget *parent = nullptr);

    LabeledTextField *name() const { return m_name; }
    LabeledTextField *email() const { return m_email; }
    LabeledTextArea *message() const { return m_message; }
    QList<LabeledTextField *> phones() const;
    QString gender() const;
    void setGender(const QString &gender);
    QPushButton *submitButton() const { return m_submit; }

    LabeledTextField *addPhone();
    // Removes the phone field that holds `field`, unless it is the only one.
    bool removePhone(LabeledTextField *field);
    void submit();
    // The message "Submit" shows.
    QString summary() const;

private:
    void relink();

    FormGroup *m_form;
    LabeledTextField *m_name;
    LabeledTextField *m_email;
    QVBoxLayout *m_phoneColumn;
    QList<QWidget *> m_phoneRows;
    QButtonGroup *m_gender;
    LabeledTextArea *m_message;
    QPushButton *m_submit;
};
