#pragma once

#include <QObject>
#include <QStringList>

// The selected rows of a table, by key, in the order they were selected. The select-all box
// shows none, some or all; pressing it selects every row unless all are selected already, in
// which case it clears the selection.
class RowSelection : public QObject
{
    Q_OBJECT

public:
    explicit RowSelection(QStringList keys, QObject *parent = nullptr);

    const QStringList &keys() const { return m_keys; }
    const QStringList &selected() const { return m_selected; }
    bool isSelected(const QString &key) const { return m_selected.contains(key); }

    void setSelected(const QString &key, bool selected);
    // Unchecked with none, PartiallyChecked with some, Checked with every row selected.
    Qt::CheckState allState() const;
    // What pressing the select-all box does: from none or some, all; from all, none.
    void toggleAll();

signals:
    void changed();

private:
    QStringList m_keys;
    QStringList m_selected;
};
