/*
 * Lays out an optional label, a combo box that starts with nothing chosen, and an error line.
 * Index changes feed `FormField` and then `selectedChanged`. Error display copies a text field's
 * message placement from the current theme.
 */
#include "ui/widgets/form/labeled_dropdown.h"

#include "ui/style/input_metrics.h"
#include "ui/style/input_painter.h"
#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/field_error_line.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/themed_label.h"

#include <QComboBox>
#include <QVBoxLayout>

LabeledDropdown::LabeledDropdown(const QString &label, const QStringList &items, QWidget *parent)
    : FormField(parent)
    , m_combo(new QComboBox(this))
    , m_error(new FieldErrorLine(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!label.isEmpty()) {
        m_label = new ThemedLabel(label, quillary::TextStyleRole::bodyMedium, this);
        m_label->setTextFormat(Qt::PlainText);
        // The buddy lets the label's mnemonic move focus to the combo.
        m_label->setBuddy(m_combo);
        column->addWidget(m_label);
        column->addSpacing(FormMetrics::kLabelGap);
    }
    Material::setComboKind(m_combo, Material::ComboKind::formField);
    m_combo->addItems(items);
    // Index -1 means nothing is chosen, so the placeholder set by `setHint` shows and `selected`
    // returns empty.
    m_combo->setCurrentIndex(-1);
    m_combo->setAccessibleName(label);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focus given to the field passes on to the combo.
    setFocusProxy(m_combo);
    column->addWidget(m_combo);
    column->addWidget(m_error);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] {
        // The value is checked before the signal, so listeners see the updated error.
        valueChanged();
        emit selectedChanged(selected());
    });
}

void LabeledDropdown::setHint(const QString &hint)
{
    m_combo->setPlaceholderText(hint);
}

QString LabeledDropdown::selected() const
{
    return m_combo->currentIndex() < 0 ? QString() : m_combo->currentText();
}

void LabeledDropdown::select(const QString &item)
{
    // An item not in the list gives -1 from findText, which clears the choice.
    m_combo->setCurrentIndex(m_combo->findText(item));
}

QWidget *LabeledDropdown::focusTarget() const
{
    return m_combo;
}

void LabeledDropdown::showError(const QString &message)
{
    // Placed like a text field's message: under the field, in from its text's start.
    m_error->setIndent(qRound(InputPainter::textMargins(Theme::current(), false).left()));
    m_error->setContentsMargins(0, int(InputMetrics::supportGap), 0, 0);
    m_error->setMessage(message);
    Material::setComboError(m_combo, !message.isEmpty());
}
