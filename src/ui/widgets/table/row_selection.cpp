/*
 * Holds a table's row keys and the selected ones in selection order, emitting changed() after each
 * edit.
 */
#include "ui/widgets/table/row_selection.h"

RowSelection::RowSelection(QStringList keys, QObject *parent)
    : QObject(parent)
    , m_keys(std::move(keys))
{ }

void RowSelection::setSelected(const QString &key, bool selected)
{
    // Unknown keys and changes that alter nothing return without emitting, so m_selected never
    // holds a duplicate.
    if (!m_keys.contains(key) || selected == isSelected(key))
        return;
    if (selected)
        m_selected.append(key);
    else
        m_selected.removeOne(key);
    emit changed();
}

Qt::CheckState RowSelection::allState() const
{
    if (m_selected.isEmpty())
        return Qt::Unchecked;
    // With keys [a, b, c] and [a] selected, b is unselected, which gives PartiallyChecked.
    for (const QString &key : m_keys) {
        if (!isSelected(key))
            return Qt::PartiallyChecked;
    }
    return Qt::Checked;
}

void RowSelection::toggleAll()
{
    if (allState() == Qt::Checked) {
        m_selected.clear();
    } else {
        // Appending only the missing keys keeps the earlier selection order.
        for (const QString &key : m_keys) {
            if (!isSelected(key))
                m_selected.append(key);
        }
    }
    emit changed();
}
