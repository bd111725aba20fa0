#pragma once

#include "ui/widgets/material/text_field.h"

// A text field whose entry is hidden behind bullets until the eye at its end is clicked; a second
// click hides it again.
class PasswordField : public TextField
{
    Q_OBJECT

public:
    explicit PasswordField(QWidget *parent = nullptr);

    bool isRevealed() const { return m_revealed; }
    void setRevealed(bool revealed);

private:
    bool m_revealed = false;
};
