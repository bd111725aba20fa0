#pragma once

#include <QRectF>
#include <QSize>

class QPainter;
class QStyleOptionButton;
class QStyleOptionToolButton;
class QWidget;

// Push buttons in their four kinds and icon buttons, for MaterialStyle.
namespace ButtonPainter {

constexpr int kIconSize = 18; // icon of a labelled button
constexpr int kIconGap = 8;
constexpr int kIconButtonSize = 40; // icon button at the standard density
constexpr int kIconButtonIcon = 24;

void paintPushButton(const QStyleOptionButton &option, QPainter &painter, const QWidget *widget);
QSize pushButtonSize(const QStyleOptionButton &option, const QWidget *widget);
// The button's container inside its widget rect (tap-target padding and shadow room removed).
QRectF pushButtonShape(const QStyleOptionButton &option, const QWidget *widget);

// Icon buttons: tool buttons that show only an icon.
bool isIconButton(const QStyleOptionToolButton &option);
void paintIconButton(const QStyleOptionToolButton &option, QPainter &painter,
                     const QWidget *widget);
QSize iconButtonSize(const QStyleOptionToolButton &option, const QWidget *widget);

} // namespace ButtonPainter
