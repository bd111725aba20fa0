#pragma once

class QPainter;
class QStyleOption;
class QStyleOptionHeader;
class QStyleOptionTab;
class QStyleOptionViewItem;
class QWidget;

// Lists, tables and trees, their headers and frames, and the tabs of QTabBar, in Material 3
// colours: selected items on the secondary container, hovered ones under a state layer, header
// sections on a surface container over a divider, a tab's selection as the tab bar theme's
// indicator.
namespace ItemViewPainter {
void paintItem(const QStyleOptionViewItem &option, QPainter &painter, const QWidget *widget);
void paintRow(const QStyleOptionViewItem &option, QPainter &painter);
void paintHeaderSection(const QStyleOptionHeader &option, QPainter &painter);
void paintFrame(const QStyleOption &option, QPainter &painter);
void paintTabShape(const QStyleOptionTab &option, QPainter &painter);
void paintTabBarBase(const QStyleOption &option, QPainter &painter);
} // namespace ItemViewPainter
