#pragma once

#include "ui/style/material_kind.h"

#include <QWidget>

// The button samples: a wrap of three buttons of one kind (plain, with the add icon, and the
// plain one disabled). Pressing does nothing.
class ButtonKindShowcase : public QWidget
{
public:
    ButtonKindShowcase(Material::ButtonKind kind, const QString &plainText, const QString &iconText,
                       QWidget *parent = nullptr);
};

class ElevatedButtonShowcase : public ButtonKindShowcase
{
public:
    explicit ElevatedButtonShowcase(QWidget *parent = nullptr);
};

class FilledButtonShowcase : public ButtonKindShowcase
{
public:
    explicit FilledButtonShowcase(QWidget *parent = nullptr);
};

class FilledButtonTonalShowcase : public ButtonKindShowcase
{
public:
    explicit FilledButtonTonalShowcase(QWidget *parent = nullptr);
};

class OutlinedButtonShowcase : public ButtonKindShowcase
{
public:
    explicit OutlinedButtonShowcase(QWidget *parent = nullptr);
};

class TextButtonShowcase : public ButtonKindShowcase
{
public:
    explicit TextButtonShowcase(QWidget *parent = nullptr);
};
