#pragma once

#include "ui/widgets/form/form_field.h"
#include "ui/widgets/form/input_filter.h"

#include <memory>

class QLineEdit;
class TextField;
class ThemedLabel;

// How to build a form text field: label, hint, keyboard, digits-only filter and rules.
struct FieldSetup
{
    QString label = {};
    QString hint = {};
    Qt::InputMethodHints keyboard = Qt::ImhNone;
    bool digitsOnly = false;
    FieldRules rules = {};
};

// A form text field: its label as plain text above an outlined text field with an optional
// hint, keyboard kind and input filter; the message shows under the field.
class LabeledTextField : public FormField
{
    Q_OBJECT

public:
    explicit LabeledTextField(const QString &label, QWidget *parent = nullptr);
    static LabeledTextField *create(const FieldSetup &setup, QWidget *parent = nullptr);

    ThemedLabel *label() const { return m_label; }
    TextField *field() const { return m_field; }
    QLineEdit *lineEdit() const;
    QString text() const;
    void setText(const QString &text);

    void setHint(const QString &hint);
    // The keyboard the platform offers (e-mail, phone, digits, URL ...).
    void setInputHints(Qt::InputMethodHints hints);
    void setFilter(std::shared_ptr<const InputFilter> filter);
    // Space between the label and the field (8 unless set).
    void setLabelGap(int gap);

    QWidget *focusTarget() const override;
    QString value() const override { return text(); }

protected:
    void showError(const QString &message) override;

private:
    ThemedLabel *m_label;
    TextField *m_field;
};
