#pragma once

#include <QRect>

class QPainter;
class QStyleOption;
class QStyleOptionButton;
class QWidget;

// Check boxes and radio buttons, for MaterialStyle, measured by SelectionMetrics.
namespace SelectionPainter {

// Side of the indicator area (state-layer circle).
int indicatorSide();
void paintCheckBoxIndicator(const QStyleOption &option, QPainter &painter, const QWidget *widget);
void paintRadioIndicator(const QStyleOption &option, QPainter &painter, const QWidget *widget);
// Indicator and label areas inside a check box or radio button, mirrored right-to-left.
QRect indicatorRect(const QStyleOption &option);
QRect labelRect(const QStyleOption &option);
void paintLabel(const QStyleOptionButton &option, QPainter &painter);

} // namespace SelectionPainter
