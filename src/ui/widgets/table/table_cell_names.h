#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractItemView;

// The name assistive technology reads for a cell that holds a widget rather than text (a row's
// button, check box, picture or label): the name a reader gives that widget (its accessible name,
// else its text), or that of the first widget in it that has one. Empty when the cell holds no
// named widget.
QString indexWidgetName(const QAbstractItemView *view, const QModelIndex &index);
