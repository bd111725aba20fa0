#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;

// A filter drop-down of the list pages: a dense drop-down without underline in a box with a grey
// border (radius 8, padded 12 × 4, by default the same as outer margin) whose hint is an icon
// (none for an empty name) and a text. Choosing an entry calls `onChanged`; the hint stays.
class FilterDropdown : public QWidget
{
    Q_OBJECT

public:
    FilterDropdown(const QString &icon, const QString &hint, const QStringList &entries,
                   std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    // The room around the bordered box (12 × 4 unless set).
    void setOuterMargin(const QMargins &margin);
    QString hint() const { return m_hint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins m_margin;
    QString m_hint;
    QComboBox *m_combo;
};
