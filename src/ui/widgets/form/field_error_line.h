#pragma once

#include "ui/widgets/material/themed_label.h"

// The message line under a form control that has no error line of its own (drop-downs, check
// boxes, text areas): small text in the theme's error colour, shown as plain text, hidden while
// there is no message.
class FieldErrorLine : public ThemedLabel
{
    Q_OBJECT

public:
    explicit FieldErrorLine(QWidget *parent = nullptr);

    void setMessage(const QString &message);
};
