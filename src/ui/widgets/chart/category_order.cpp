/*
 * Merges the category lists of several series into one ordered list.
 */
#include "ui/widgets/chart/category_order.h"

namespace CategoryOrder {

QStringList firstOccurrence(const QList<QStringList> &seriesCategories)
{
    QStringList out;
    for (const QStringList &categories : seriesCategories) {
        for (const QString &category : categories) {
            // A repeat, within one series or across series, keeps its first position.
            if (!out.contains(category))
                out << category;
        }
    }
    return out;
}

} // namespace CategoryOrder
