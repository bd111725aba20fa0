#pragma once

#include <QWidget>

class TextField;

// Text fields: one that must contain the letter a, one with the theme's (underline) border,
// a filled one, one with an outline border set on the widget, and a disabled one.
class TextFieldShowcase : public QWidget
{
public:
    explicit TextFieldShowcase(QWidget *parent = nullptr);

    TextField *validatedField() const { return m_validated; }

    static QString kNoAError();

private:
    TextField *m_validated;
};
