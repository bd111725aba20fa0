#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QStyleOptionComboBox;
class QWidget;

// Combo boxes as dropdown buttons (text, arrow and a thin underline unless the combo has no
// frame) or as dropdown form fields
// (the text-field container with the theme's decoration), for MaterialStyle.
namespace ComboPainter {

constexpr int kArrow = 24;

QSize size(const QStyleOptionComboBox &option, const QSize &contents, const QWidget *widget);
QRect editFieldRect(const QStyleOptionComboBox &option, const QWidget *widget);
QRect arrowRect(const QStyleOptionComboBox &option, const QWidget *widget);
void paintFrame(const QStyleOptionComboBox &option, QPainter &painter, const QWidget *widget);
void paintLabel(const QStyleOptionComboBox &option, QPainter &painter, const QWidget *widget);

} // namespace ComboPainter
