#pragma once

#include <QPainterPath>
#include <QString>

// Reads the outline commands of an SVG path's "d" attribute (move, line, horizontal, vertical,
// close; absolute and relative; implicit repeats) into a painter path. Curve commands and
// anything unreadable end the reading: the path holds what came before.
namespace SvgPath {
QPainterPath parse(const QString &data);
}
