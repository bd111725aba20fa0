#pragma once

#include "ui/style/material_icon.h"

#include <QMetaType>
#include <QRgb>
#include <QString>

// An icon a cell shows before its text: plain, or centred in a round badge (the primary colour on
// itself at 20 %) or avatar (onPrimaryContainer on primaryContainer). A plain icon takes a fixed
// colour when it has one, else the theme's onSurfaceVariant.
struct TableCellIcon
{
    enum class Look { plain, badge, avatar };

    QString name; // a Material icon; empty: no icon
    MaterialIcon::Variant variant = MaterialIcon::Variant::filled;
    Look look = Look::plain;
    int size = 20; // the glyph
    int diameter = 0; // the badge or avatar circle (0: the glyph's size)
    int gap = 8; // between the icon and the text
    QRgb fixedColor = 0; // 0: from the theme

    bool isNull() const { return name.isEmpty(); }
    // The width the icon takes, its gap included (0 without an icon).
    int extent() const { return isNull() ? 0 : qMax(size, diameter) + gap; }
};
Q_DECLARE_METATYPE(TableCellIcon)

// Model roles of what a cell shows besides its text. A cell with a subtitle shows its text in
// bold over the subtitle.
namespace TableCellRole {
constexpr int icon = Qt::UserRole + 1; // a TableCellIcon
constexpr int subtitle = Qt::UserRole + 2; // a QString
} // namespace TableCellRole
