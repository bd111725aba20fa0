/*
 * Builds the flat, outlined-icon buttons used in the chat's bars. The button is a child of the
 * given parent, and whoever calls this connects any click handling.
 */
#include "ui/screens/chat/chat_icon_button.h"

#include "ui/style/material_icon.h"

#include <QToolButton>

QToolButton *makeChatIconButton(const QString &icon, const QString &name, QWidget *parent,
                                const QColor &color)
{
    auto *button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(icon, MaterialIcon::Variant::outlined, color));
    button->setAutoRaise(true);
    button->setAccessibleName(name);
    return button;
}
