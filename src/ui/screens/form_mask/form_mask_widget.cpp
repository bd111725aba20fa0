/*
 * Builds a column of masked text fields from a fixed table of label, mask and example text. Each
 * row is a box holding a field with a MaskFormatter filter above a small grey example line. The
 * same example is set as the tooltip of the box and of the line edit. An empty mask selects the
 * e-mail formatter instead of a pattern mask, and the fields are kept in table order for fields().
 */
#include "ui/screens/form_mask/form_mask_widget.h"

#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/form/mask_formatter.h"
#include "ui/widgets/material/themed_label.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// One table row: the field label, the mask given to MaskFormatter (empty for the e-mail row) and
// the example text shown under the field.
struct MaskedInput
{
    const char *label;
    QString mask;
    const char *example;
};

// The e-mail mask: fifty places, each taking a letter, a digit or one of "@._-".
std::shared_ptr<MaskFormatter> emailMask()
{
    // Every call returns a new formatter, so no filter object is shared between fields.
    return std::make_shared<MaskFormatter>(
        QString(50, QLatin1Char(' ')),
        QHash<QChar, QRegularExpression> {
            {QLatin1Char(' '), QRegularExpression(QStringLiteral("^[a-zA-Z0-9@._-]$"))}});
}

} // namespace

FormMaskWidget::FormMaskWidget(QWidget *parent)
    : QWidget(parent)
{
    // The table order is the order on screen and in fields(); both date rows use the same mask but
    // still get separate formatter objects.
    const QList<MaskedInput> inputs = {
        {"Date Style 1", QStringLiteral("##/##/####"), "e.g \"dd/mm/yyyy\""},
        {"Repeat", QStringLiteral("##########"), "e.g \"9999999999\""},
        {"Date Style 2", QStringLiteral("##/##/####"), "e.g \"mm/dd/yyyy\""},
        {"Mask", QStringLiteral("##-#######"), "e.g \"99-9999999\""},
        {"Date Time", QStringLiteral("####-##-##T##:##:##"), "e.g \"yyyy-mm-dd'T'HH:MM:ss\""},
        {"IP address", QStringLiteral("###.###.###.###"), "e.g \"99.99.99.99\""},
        {"Email address", QString(), "_@__._"},
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(FormMetrics::kPairGap);
    for (const MaskedInput &input : inputs) {
        auto *box = new QWidget(this);
        auto *inner = new QVBoxLayout(box);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(4);
        auto *field = new LabeledTextField(QString::fromUtf8(input.label), box);
        // Every field gets the digits-only input hint, the e-mail field included.
        field->setInputHints(Qt::ImhDigitsOnly);
        // An empty mask marks the e-mail row, which gets the fifty-place character filter; every
        // other row gets a formatter built from its own # pattern.
        field->setFilter(input.mask.isEmpty() ? emailMask()
                                              : std::make_shared<MaskFormatter>(input.mask));
        const QString example = QString::fromUtf8(input.example);
        auto *line = new ThemedLabel(example, quillary::TextStyleRole::bodySmall, box);
        // Plain text makes the quotes and any other characters in the example show as written,
        // never as rich text.
        line->setTextFormat(Qt::PlainText);
        line->setPixelSize(12);
        line->setColor([](const quillary::ThemeData &) { return FormMetrics::grey(); });
        inner->addWidget(field);
        inner->addWidget(line);
        box->setToolTip(example);
        field->lineEdit()->setToolTip(example);
        m_fields << field;
        column->addWidget(box);
    }
}
