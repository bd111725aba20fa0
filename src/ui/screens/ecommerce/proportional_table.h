#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

// A small table of text: a header row, a divider, then the rows, the columns sharing the width
// in fixed proportions (e.g. 3:2:2:2).
class ProportionalTable : public QWidget
{
    Q_OBJECT

public:
    ProportionalTable(const QStringList &headers, const QList<int> &proportions,
                      const QList<QStringList> &rows, QWidget *parent = nullptr);

    // The text shown in a cell (row 0 is the header).
    QString cellText(int row, int column) const;

private:
    QList<QStringList> m_cells;
};
