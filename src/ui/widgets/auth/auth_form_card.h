#pragma once

#include "ui/widgets/page/header_card.h"

class PasswordField;
class QPushButton;
class QVBoxLayout;
class TextField;
class ThemedLabel;

// The form of an authentication page: a card without a title whose body, padded 24 across and
// 32 down, is a column stretched to the card's width that opens with the application logo (50
// high) and 30 of space. The helpers append the elements the forms share.
class AuthFormCard : public HeaderCard
{
    Q_OBJECT

public:
    explicit AuthFormCard(QWidget *parent = nullptr);

    void addSpacing(int space);
    void addWidget(QWidget *widget, int spaceAbove = 0);
    // A label in weight 500, 8 of space and an outlined field with a hint.
    TextField *addField(const QString &label, const QString &hint, int spaceAbove = 0);
    PasswordField *addPasswordField(const QString &label, const QString &hint, int spaceAbove = 0);
    // Centred explanatory text.
    ThemedLabel *addExplanation(const QString &text, int spaceAbove = 0);
    // A full-width filled button (16-pixel text) or raised button.
    QPushButton *addMainButton(const QString &text, int spaceAbove = 0);
    QPushButton *addRaisedButton(const QString &text, int spaceAbove = 0);
    // A centred line of text followed by a text button; returns the button.
    QPushButton *addFooter(const QString &text, const QString &link, int spaceAbove = 0);

    static constexpr int kLogoHeight = 50;
    static constexpr const char *kLogo = "logo/app_logo";

private:
    template<class Field>
    Field *labelled(const QString &label, const QString &hint, int spaceAbove);

    QVBoxLayout *m_column;
};
