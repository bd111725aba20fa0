#pragma once

#include "ui/style/material_icon.h"

#include <QWidget>

class QToolButton;

// An icon button at the start of a table cell, vertically centred, for a row's action. The icon
// takes the colour the style gives a button's content; the name is for screen readers.
class TableCellButton : public QWidget
{
    Q_OBJECT

public:
    TableCellButton(const QString &iconName, const QString &accessibleName,
                    MaterialIcon::Variant variant = MaterialIcon::Variant::filled,
                    QWidget *parent = nullptr);

    QToolButton *button() const { return m_button; }

    static constexpr int kButtonSize = 40;
    static constexpr int kIconSize = 20;

private:
    QToolButton *m_button;
};
