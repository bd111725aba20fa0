/*
 * Puts a plain-text label above an outlined TextField in one column. Text, hint, keyboard hints,
 * input filter and error message are all forwarded to the field, and the field's textChanged is
 * relayed as valueChanged. create() builds one from a FieldSetup in a fixed order: hint, keyboard,
 * an optional digits-only filter, then the rules.
 */
#include "ui/widgets/form/labeled_text_field.h"

#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"

#include <QLineEdit>
#include <QVBoxLayout>

LabeledTextField::LabeledTextField(const QString &label, QWidget *parent)
    : FormField(parent)
    , m_label(new ThemedLabel(label, quillary::TextStyleRole::bodyMedium, this))
    , m_field(new TextField(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_field->setBorder(TextField::Border::outline);
    m_field->lineEdit()->setAccessibleName(label);
    // The label's mnemonic moves focus to the inner line edit, not to the TextField wrapper.
    m_label->setBuddy(m_field->lineEdit());
    setFocusProxy(m_field);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The label gap is this layout's spacing, which setLabelGap changes later.
    column->setSpacing(FormMetrics::kLabelGap);
    column->addWidget(m_label);
    column->addWidget(m_field);
    connect(m_field, &TextField::textChanged, this, [this] { valueChanged(); });
}

LabeledTextField *LabeledTextField::create(const FieldSetup &setup, QWidget *parent)
{
    auto *field = new LabeledTextField(setup.label, parent);
    field->setHint(setup.hint);
    field->setInputHints(setup.keyboard);
    if (setup.digitsOnly)
        field->setFilter(std::make_shared<DigitsOnlyFilter>());
    field->setRules(setup.rules);
    return field;
}

QLineEdit *LabeledTextField::lineEdit() const
{
    return m_field->lineEdit();
}

QString LabeledTextField::text() const
{
    return m_field->text();
}

void LabeledTextField::setText(const QString &text)
{
    m_field->setText(text);
}

void LabeledTextField::setHint(const QString &hint)
{
    m_field->setHintText(hint);
}

void LabeledTextField::setInputHints(Qt::InputMethodHints hints)
{
    lineEdit()->setInputMethodHints(hints);
}

void LabeledTextField::setFilter(std::shared_ptr<const InputFilter> filter)
{
    InputFilter::attach(lineEdit(), std::move(filter));
}

void LabeledTextField::setLabelGap(int gap)
{
    // The widget's layout is the column built in the constructor, so its spacing is the gap
    // between label and field.
    static_cast<QVBoxLayout *>(layout())->setSpacing(gap);
}

QWidget *LabeledTextField::focusTarget() const
{
    return m_field->lineEdit();
}

void LabeledTextField::showError(const QString &message)
{
    // Showing and clearing both go through the TextField's error text.
    m_field->setErrorText(message);
}
