#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;

// A filter of the project pages: a dense drop-down without underline in a box with a grey
// border (radius 8, padded 12 × 4, the same as outer margin) whose hint is an icon and a text.
// Choosing an entry calls `onChanged`; the hint stays.
class FilterDropdown : public QWidget
{
    Q_OBJECT

public:
    FilterDropdown(const QString &icon, const QString &hint, const QStringList &entries,
                   std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    QString hint() const { return m_hint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_hint;
    QComboBox *m_combo;
};
