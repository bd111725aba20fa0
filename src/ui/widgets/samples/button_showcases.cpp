/*
 * Builds the button samples. ButtonKindShowcase fills a wrapping layout with three QPushButtons
 * styled by the given kind, and each subclass only passes its own kind and two labels to that
 * constructor. No button is connected to anything, so pressing one changes no state here.
 */
#include "ui/widgets/samples/button_showcases.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QPushButton>

using Material::ButtonKind;

ButtonKindShowcase::ButtonKindShowcase(ButtonKind kind, const QString &plainText,
                                       const QString &iconText, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    // The lambda captures by reference and runs only inside the constructor, so layout, kind and
    // this stay valid while it runs. Each button is parented to this widget, so Qt deletes it
    // along with the showcase.
    auto add = [&](const QString &text, bool icon, bool enabled) {
        auto *button = new QPushButton(text, this);
        Material::setButtonKind(button, kind);
        if (icon)
            button->setIcon(MaterialIcon::icon(QStringLiteral("add")));
        button->setEnabled(enabled);
        layout->addWidget(button);
    };
    add(plainText, false, true);
    add(iconText, true, true);
    // The third button reuses the plain label and differs from the first only by being disabled.
    add(plainText, false, false);
}

ElevatedButtonShowcase::ElevatedButtonShowcase(QWidget *parent)
    : ButtonKindShowcase(ButtonKind::elevated, QStringLiteral("Elevated button"),
                         QStringLiteral("Elevated icon"), parent)
{ }

FilledButtonShowcase::FilledButtonShowcase(QWidget *parent)
    : ButtonKindShowcase(ButtonKind::filled, QStringLiteral("Filled button"),
                         QStringLiteral("Filled icon"), parent)
{ }

FilledButtonTonalShowcase::FilledButtonTonalShowcase(QWidget *parent)
    : ButtonKindShowcase(ButtonKind::filledTonal, QStringLiteral("Filled tonal button"),
                         QStringLiteral("Filled tonal icon"), parent)
{ }

OutlinedButtonShowcase::OutlinedButtonShowcase(QWidget *parent)
    : ButtonKindShowcase(ButtonKind::outlined, QStringLiteral("Outlined button"),
                         QStringLiteral("Outlined icon"), parent)
{ }

TextButtonShowcase::TextButtonShowcase(QWidget *parent)
    : ButtonKindShowcase(ButtonKind::text, QStringLiteral("Text button"),
                         QStringLiteral("Text icon"), parent)
{ }
