#pragma once

#include "ui/screens/common/showcase_screen.h"

class WizardFormWidget;

// "Wizard Form": the seller registration wizard in one card.
class WizardFormScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit WizardFormScreen(QWidget *parent = nullptr);

    WizardFormWidget *wizard() const { return m_wizard; }

private:
    WizardFormWidget *m_wizard;
};
