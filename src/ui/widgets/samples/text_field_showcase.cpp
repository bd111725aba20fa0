/*
 * Stacks five TextField variants in a column: one with a validator and icons, one with an unset
 * border and helper text, a filled one, an outlined one, and a disabled one holding text. Only the
 * validated field is kept, for validatedField(), and kNoAError() supplies its error text.
 */
#include "ui/widgets/samples/text_field_showcase.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/text_field.h"

#include <QVBoxLayout>

// The validated field's validator returns this text as its error.
QString TextFieldShowcase::kNoAError()
{
    return QStringLiteral("Any entry without an 'a' will trigger this error");
}

TextFieldShowcase::TextFieldShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    const QString hint = QStringLiteral("Hint: Write something...");

    m_validated = new TextField(this);
    m_validated->setLabelText(QStringLiteral("Label: Write something with an 'a'"));
    m_validated->setHintText(hint);
    m_validated->setPrefixIcon(MaterialIcon::icon(QStringLiteral("search")));
    m_validated->setSuffixIcon(MaterialIcon::icon(QStringLiteral("info")));
    // Returns the error only for non-empty text without a lowercase 'a'. For example, "hello" and
    // "Apple" fail, while "Banana" passes, and empty text returns no error.
    m_validated->setValidator([](const QString &text) {
        return !text.isEmpty() && !text.contains(QLatin1Char('a')) ? kNoAError() : QString();
    });
    layout->addWidget(m_validated);

    // Leaves the border unset, so the field uses TextField's default.
    auto *underline = new TextField(this);
    underline->setLabelText(QStringLiteral("Label: Underline border by default if not defined"));
    underline->setHintText(hint);
    underline->setHelperText(QStringLiteral("Helper: The border follows the theme"));
    layout->addWidget(underline);

    auto *filled = new TextField(this);
    filled->setLabelText(QStringLiteral("Label: Filled"));
    filled->setHintText(hint);
    filled->setFilled(true);
    layout->addWidget(filled);

    auto *outline = new TextField(this);
    outline->setLabelText(QStringLiteral("Label: Outline border set by Widget if not defined"));
    outline->setHintText(hint);
    outline->setBorder(TextField::Border::outline);
    layout->addWidget(outline);

    // Disabled after its text is set, so the entry shows but cannot be edited.
    auto *disabled = new TextField(this);
    disabled->setLabelText(QStringLiteral("Disabled with text entry"));
    disabled->setText(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    layout->addWidget(disabled);
}
