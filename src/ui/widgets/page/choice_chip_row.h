#pragma once

#include <QList>
#include <QWidget>

class MaterialChip;

// A wrapping row of single-choice chips. Exactly one chip is selected: tapping another selects
// it, tapping the selected one again falls back to the first.
class ChoiceChipRow : public QWidget
{
    Q_OBJECT

public:
    ChoiceChipRow(const QStringList &labels, int spacing, QWidget *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    const QList<MaterialChip *> &chips() const { return m_chips; }
    // What tapping the chip at `index` does to the selection.
    void tap(int index);

signals:
    void selectedIndexChanged(int index);

private:
    void select(int index);

    QList<MaterialChip *> m_chips;
    int m_selected = 0;
};
