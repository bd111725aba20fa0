/*
 * A small themed label for form errors that stays hidden until it is given a non-empty message.
 */
#include "ui/widgets/form/field_error_line.h"

#include "theme/data/theme_data.h"

FieldErrorLine::FieldErrorLine(QWidget *parent)
    : ThemedLabel(QString(), quillary::TextStyleRole::bodySmall, parent)
{
    // Plain text, so a message containing markup characters shows exactly as written.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setColor([](const quillary::ThemeData &theme) { return theme.colorScheme.error().toQColor(); });
    hide();
}

void FieldErrorLine::setMessage(const QString &message)
{
    setText(message);
    // An empty message both clears the text and hides the line.
    setVisible(!message.isEmpty());
}
