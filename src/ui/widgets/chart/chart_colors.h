#pragma once

#include "theme/data/theme_data.h"

#include <QColor>

// The colours a chart paints with under a theme: its title and labels, axis lines, grid lines,
// the plot-area border, the tooltip, and the default series palette. Charts read them again on
// every theme change; nothing here is kept across one.
struct ChartColors
{
    QColor title;
    QColor label;
    QColor axisLine;
    QColor grid;
    QColor plotBorder;
    QColor tooltipFill;
    QColor tooltipText;

    static ChartColors of(const quillary::ThemeData &theme);

    // The default colour of the series at `index` (the palette repeats after its last colour).
    static QColor series(const quillary::ThemeData &theme, int index);
    static int paletteSize();
};
