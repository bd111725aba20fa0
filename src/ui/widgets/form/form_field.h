#pragma once

#include "ui/widgets/form/field_rules.h"

#include <QWidget>

// A field of a form: a value checked against its rules. Nothing is checked while the user
// types until the form is first submitted; from then on the field checks itself again on
// every change, so its message goes away as soon as the value is corrected. A new message is
// given to assistive technology as the field's description and announced as an alert.
class FormField : public QWidget
{
    Q_OBJECT

public:
    void setRules(FieldRules rules);
    // Checks the value, shows or clears the message, and keeps checking from now on.
    bool validate();
    QString errorText() const { return m_error; }
    bool isLive() const { return m_live; }

    // The control that takes the keyboard focus (the first invalid field gets it on submit).
    virtual QWidget *focusTarget() const = 0;
    // The value the rules see.
    virtual QString value() const = 0;

signals:
    void errorChanged(const QString &message);

protected:
    explicit FormField(QWidget *parent = nullptr);
    // Subclasses call this whenever their value changed.
    void valueChanged();
    virtual void showError(const QString &message) = 0;

private:
    void setError(const QString &message);

    FieldRules m_rules;
    QString m_error;
    bool m_live = false;
};
