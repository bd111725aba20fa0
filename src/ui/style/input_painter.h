#pragma once

#include "theme/data/theme_data.h"

#include <QMarginsF>
#include <QRectF>
#include <optional>
#include <utility>

class QPainter;

// The Material text-field container (filled, outlined or underlined, per the theme's input
// decoration) shared by line edits, dropdown form fields and the TextField widget.
namespace InputPainter {

struct FieldState
{
    bool enabled = true;
    bool focused = false;
    bool hovered = false;
    bool error = false;
};

// Height of a single-line field: the content padding around a 24 dp line, plus room for a label
// above the text in filled and underlined fields (outlined fields float it on the border).
qreal fieldHeight(const quillary::ThemeData &theme);
// Padding around the text inside a field of `fieldHeight`, mirrored right-to-left.
QMarginsF textMargins(const quillary::ThemeData &theme, bool rightToLeft);
bool isOutlined(const quillary::ThemeData &theme);

// The container: fill, hover layer and border; `labelGap` cuts the top border of an outlined
// field between two x positions (for its floating label).
void paintContainer(QPainter &painter, const QRectF &rect, const FieldState &state,
                    std::optional<std::pair<qreal, qreal>> labelGap = std::nullopt);
// The same from a given theme (a widget that overrides the border kind paints from a copy).
void paintContainer(QPainter &painter, const quillary::ThemeData &theme, const QRectF &rect,
                    const FieldState &state,
                    std::optional<std::pair<qreal, qreal>> labelGap = std::nullopt);
// The border colour and width in a state.
std::pair<QColor, qreal> border(const quillary::ThemeData &theme, const FieldState &state);

} // namespace InputPainter
