#pragma once

#include "ui/widgets/form/form_field.h"

class FieldErrorLine;
class QComboBox;
class ThemedLabel;

// A form drop-down: an optional label above a drop-down field that starts with nothing chosen
// and shows its hint until an item is chosen; the message shows under it. The rules see the
// chosen item's text (empty while none is chosen).
class LabeledDropdown : public FormField
{
    Q_OBJECT

public:
    LabeledDropdown(const QString &label, const QStringList &items, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    ThemedLabel *label() const { return m_label; }
    void setHint(const QString &hint);
    // The chosen item's text, or an empty string.
    QString selected() const;
    void select(const QString &item);

    QWidget *focusTarget() const override;
    QString value() const override { return selected(); }

signals:
    void selectedChanged(const QString &item);

protected:
    void showError(const QString &message) override;

private:
    ThemedLabel *m_label = nullptr;
    QComboBox *m_combo;
    FieldErrorLine *m_error;
};
