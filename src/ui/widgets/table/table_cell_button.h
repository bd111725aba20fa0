#pragma once

#include "ui/style/material_icon.h"
#include "ui/widgets/table/table_metrics.h"

#include <QWidget>

class QToolButton;

// An icon button at the start of a table cell, vertically centred, for a row's action. The icon
// takes the colour the style gives a button's content; the name is for screen readers.
class TableCellButton : public QWidget
{
    Q_OBJECT

public:
    // `startInset`: the space the table's cells leave at their start, which the icon lines up
    // with.
    TableCellButton(const QString &iconName, const QString &accessibleName,
                    MaterialIcon::Variant variant = MaterialIcon::Variant::filled,
                    int startInset = TableMetrics::kCellPadding, QWidget *parent = nullptr);

    QToolButton *button() const { return m_button; }

    static constexpr int kButtonSize = 40;
    static constexpr int kIconSize = 20;

private:
    QToolButton *m_button;
};
