#pragma once

#include "ui/screens/common/showcase_screen.h"

class FormMaskWidget;

// "Form Mask": the masked inputs in one card.
class FormMaskScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit FormMaskScreen(QWidget *parent = nullptr);

    FormMaskWidget *masks() const { return m_masks; }

private:
    FormMaskWidget *m_masks;
};
