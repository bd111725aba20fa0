/*
 * Wraps a check box as a form field whose value is the text "true" or "false", with an error line
 * beneath it. Its single rule returns the given message for any value other than "true". A form
 * check therefore passes only while the box is ticked.
 */
#include "ui/widgets/form/check_field.h"

#include "ui/widgets/form/field_error_line.h"
#include "ui/widgets/form/form_metrics.h"

#include <QCheckBox>
#include <QVBoxLayout>

CheckField::CheckField(const QString &text, const QString &message, QWidget *parent)
    : FormField(parent)
    , m_box(new QCheckBox(text, this))
    , m_error(new FieldErrorLine(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_box);
    m_error->setIndent(FormMetrics::kErrorInset);
    column->addWidget(m_error);
    // Focus given to the field is passed on to the box.
    setFocusProxy(m_box);
    setRules({[message](const QString &value) {
        return value == QLatin1String("true") ? QString() : message;
    }});
    // Each toggle first tells the form base that the value changed, then re-emits the new state
    // for outside listeners.
    connect(m_box, &QCheckBox::toggled, this, [this](bool checked) {
        valueChanged();
        emit toggled(checked);
    });
}

bool CheckField::isChecked() const
{
    return m_box->isChecked();
}

void CheckField::setChecked(bool checked)
{
    m_box->setChecked(checked);
}

QWidget *CheckField::focusTarget() const
{
    return m_box;
}

QString CheckField::value() const
{
    return m_box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

void CheckField::showError(const QString &message)
{
    // An empty message hides the error line again.
    m_error->setMessage(message);
}
