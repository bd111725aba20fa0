#pragma once

#include "ui/widgets/form/form_field.h"

class FieldErrorLine;
class QPlainTextEdit;
class ThemedLabel;

// A form field of several lines: the label above an outlined plain-text box of a given number
// of lines, the message under it.
class LabeledTextArea : public FormField
{
    Q_OBJECT

public:
    LabeledTextArea(const QString &label, int lines, QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return m_editor; }
    ThemedLabel *label() const { return m_label; }
    QString text() const;
    void setText(const QString &text);
    void setHint(const QString &hint);

    QWidget *focusTarget() const override;
    QString value() const override { return text(); }

protected:
    void showError(const QString &message) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemedLabel *m_label;
    class TextAreaOutline *m_box;
    QPlainTextEdit *m_editor;
    FieldErrorLine *m_error;
};
