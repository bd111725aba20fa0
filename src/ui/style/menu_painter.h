#pragma once

#include "ui/style/material_kind.h"

#include <QSize>

class QPainter;
class QStyleOption;
class QStyleOptionMenuItem;
class QWidget;

// Popup menus and menus (QMenu, combo box popups), the menu bar and tooltips, for MaterialStyle.
// Menus are translucent windows: the panel leaves room for its shadow.
namespace MenuPainter {

Material::MenuKind kindOf(const QWidget *menu);
// Room around the menu's rounded panel for its shadow.
int shadowMargin(const QWidget *menu);
// Vertical padding inside the panel.
int verticalPadding(const QWidget *menu);

void paintPanel(const QStyleOption &option, QPainter &painter, const QWidget *menu);
void paintItem(const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *menu);
QSize itemSize(const QStyleOptionMenuItem &option, const QSize &contents, const QWidget *menu);

void paintMenuBar(const QStyleOption &option, QPainter &painter, const QWidget *bar);
void paintMenuBarItem(const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *bar);
QSize menuBarItemSize(const QStyleOptionMenuItem &option, const QSize &contents);

void paintToolTip(const QStyleOption &option, QPainter &painter);

} // namespace MenuPainter
