#pragma once

#include <QWidget>

// Switches, check boxes (one tristate) and radio buttons, enabled and disabled; their values
// change on tap.
class SwitchShowcase : public QWidget
{
public:
    explicit SwitchShowcase(QWidget *parent = nullptr);
};

class CheckboxShowcase : public QWidget
{
public:
    explicit CheckboxShowcase(QWidget *parent = nullptr);
};

class RadioShowcase : public QWidget
{
public:
    explicit RadioShowcase(QWidget *parent = nullptr);
};
