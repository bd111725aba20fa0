#pragma once

#include <QRect>

class QPainter;
class QStyle;
class QStyleOptionGroupBox;
class QStyleOptionSpinBox;
class QWidget;

// Spin boxes as outlined text fields with stacked up/down arrows at their end, and group boxes
// as outlined rounded panels with their title in the label style, for MaterialStyle.
namespace SpinGroupPainter {

constexpr int kSpinArrows = 32; // width of the arrow column
constexpr int kFieldPadding = 12; // text inset from the outline

QRect spinSubControlRect(const QStyleOptionSpinBox &option, int subControl);
void paintSpinBox(const QStyleOptionSpinBox &option, QPainter &painter, const QWidget *widget);
// `style` places the title, check box and frame (the base style's layout).
void paintGroupBox(const QStyleOptionGroupBox &option, QPainter &painter, const QWidget *widget,
                   const QStyle &style);

} // namespace SpinGroupPainter
