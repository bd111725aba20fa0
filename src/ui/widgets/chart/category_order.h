#pragma once

#include <QList>
#include <QStringList>

// The categories of several series in the order in which they first occur across the series
// (first series first), each once: the category axis of a chart whose series cover different
// categories.
namespace CategoryOrder {
QStringList firstOccurrence(const QList<QStringList> &seriesCategories);
} // namespace CategoryOrder
