#pragma once

#include "ui/widgets/form/form_field.h"

class FieldErrorLine;
class QCheckBox;

// A check box that is a form field: valid only while ticked (its value is "true" or "false"),
// its message in the error colour under the box, 8 from the start.
class CheckField : public FormField
{
    Q_OBJECT

public:
    CheckField(const QString &text, const QString &message, QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_box; }
    bool isChecked() const;
    void setChecked(bool checked);

    QWidget *focusTarget() const override;
    QString value() const override;

signals:
    void toggled(bool checked);

protected:
    void showError(const QString &message) override;

private:
    QCheckBox *m_box;
    FieldErrorLine *m_error;
};
