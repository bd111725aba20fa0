#pragma once

#include "ui/screens/common/showcase_screen.h"

// "Buttons": five pairs of cards with every button kind of the kit (elevated, filled, tonal,
// outlined, text, toggle, segmented, floating action, icon buttons and chips).
class ButtonsScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ButtonsScreen(QWidget *parent = nullptr);
};
