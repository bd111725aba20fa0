/*
 * Builds the column of an authentication form card. The constructor lays down the logo and its
 * space, and each add helper appends one element to that same column, after optional space, so
 * elements appear in the order the helpers are called. Both kinds of labelled field share one
 * template that stacks a caption, 8 of space and an outlined field.
 */
#include "ui/widgets/auth/auth_form_card.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/auth/password_field.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

AuthFormCard::AuthFormCard(QWidget *parent)
    : HeaderCard(parent)
{
    // The body widget owns the column and setChild hands it to the header card, so every later
    // helper must go through the m_column created here.
    auto *body = new QWidget(this);
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(24, 32, 24, 32);
    m_column->setSpacing(0);
    m_column->addWidget(new AssetPicture(QString::fromLatin1(kLogo), kLogoHeight, body));
    m_column->addSpacing(30);
    setChild(body);
}

void AuthFormCard::addSpacing(int space)
{
    // Zero or negative spacing adds nothing, so the default spaceAbove of 0 leaves no empty spacer
    // item in the column.
    if (space > 0)
        m_column->addSpacing(space);
}

void AuthFormCard::addWidget(QWidget *widget, int spaceAbove)
{
    addSpacing(spaceAbove);
    m_column->addWidget(widget);
}

template<class Field>
Field *AuthFormCard::labelled(const QString &label, const QString &hint, int spaceAbove)
{
    auto *caption = new ThemedLabel(label, TextStyleRole::bodyMedium, this);
    caption->setWeight(QFont::Medium);
    addWidget(caption, spaceAbove);
    // Field must take a QWidget parent and offer setBorder and setHintText, as the TextField and
    // PasswordField used below do.
    auto *field = new Field(this);
    field->setBorder(TextField::Border::outline);
    field->setHintText(hint);
    // The field always sits 8 below its caption; spaceAbove only spaces the caption from the
    // element before it.
    addWidget(field, 8);
    return field;
}

TextField *AuthFormCard::addField(const QString &label, const QString &hint, int spaceAbove)
{
    return labelled<TextField>(label, hint, spaceAbove);
}

PasswordField *AuthFormCard::addPasswordField(const QString &label, const QString &hint,
                                              int spaceAbove)
{
    return labelled<PasswordField>(label, hint, spaceAbove);
}

ThemedLabel *AuthFormCard::addExplanation(const QString &text, int spaceAbove)
{
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    addWidget(label, spaceAbove);
    return label;
}

QPushButton *AuthFormCard::addMainButton(const QString &text, int spaceAbove)
{
    auto *button = new QPushButton(text, this);
    Material::setButtonKind(button, Material::ButtonKind::filled);
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    addWidget(button, spaceAbove);
    return button;
}

QPushButton *AuthFormCard::addRaisedButton(const QString &text, int spaceAbove)
{
    auto *button = new QPushButton(text, this);
    Material::setButtonKind(button, Material::ButtonKind::elevated);
    addWidget(button, spaceAbove);
    return button;
}

QPushButton *AuthFormCard::addFooter(const QString &text, const QString &link, int spaceAbove)
{
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Two stretches of equal factor split the leftover width evenly, centring the text and button
    // as one group with 4 between them.
    row->addStretch(1);
    row->addWidget(new ThemedLabel(text, TextStyleRole::bodyMedium, footer));
    auto *button = new QPushButton(link, footer);
    Material::setButtonKind(button, Material::ButtonKind::text);
    row->addWidget(button);
    row->addStretch(1);
    addWidget(footer, spaceAbove);
    return button;
}
