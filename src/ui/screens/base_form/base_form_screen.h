#pragma once

#include "ui/screens/common/showcase_screen.h"

class BaseFormWidget;

// "Base Form": the basic input kinds in one card.
class BaseFormScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit BaseFormScreen(QWidget *parent = nullptr);

    BaseFormWidget *form() const { return m_form; }

private:
    BaseFormWidget *m_form;
};
