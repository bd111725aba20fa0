#pragma once

#include <QWidget>

class FormGroup;
class LabeledTextField;
class QBoxLayout;
class QToolButton;

// One user of the nested form: first name, last name and e-mail, side by side on desktop and
// stacked otherwise, and (on every row but the first) a remove icon.
class UserRow : public QWidget
{
    Q_OBJECT

public:
    UserRow(bool removable, bool sideBySide, FormGroup *form, QWidget *parent = nullptr);

    void setSideBySide(bool sideBySide);
    LabeledTextField *firstName() const { return m_first; }
    LabeledTextField *lastName() const { return m_last; }
    LabeledTextField *email() const { return m_email; }
    QToolButton *removeButton() const { return m_remove; }
    QList<QWidget *> focusOrder() const;

signals:
    void removeRequested(UserRow *row);

private:
    LabeledTextField *m_first;
    LabeledTextField *m_last;
    LabeledTextField *m_email;
    QToolButton *m_remove = nullptr;
    QBoxLayout *m_fields;
};
