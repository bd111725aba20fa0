/*
 * Finds a spoken name for a cell filled by an index widget, trying the cell widget first and then
 * its descendants.
 */
#include "ui/widgets/table/table_cell_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

QString indexWidgetName(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid())
        return {};
    QWidget *cell = view->indexWidget(index);
    if (!cell)
        return {};
    QList<QWidget *> widgets {cell};
    // findChildren searches recursively, so the host is tried first and then every widget inside
    // it.
    widgets << cell->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        // The name a reader gives the widget: its accessible name, else its visible text.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        const QString name = iface ? iface->text(QAccessible::Name) : widget->accessibleName();
        // Names made only of whitespace are skipped, so a named child can win over a blank host.
        if (!name.trimmed().isEmpty())
            return name;
    }
    return {};
}
