#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace quillary {
struct ThemeData;
}

// One step of a StepBar: a rounded box with the step's label, filled with the theme's primary
// colour (white text, or the scheme's text-on-primary colour where white would not read) when
// it is the current step, light grey (black text) otherwise.
class StepChip : public QAbstractButton
{
    Q_OBJECT

public:
    explicit StepChip(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text colour of the current step's box, on the theme's primary colour.
    static QColor currentTextColor(const quillary::ThemeData &theme);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The step bar of a wizard: one box per step, either sharing one row in equal parts or, on
// narrow pages, flowing onto as many lines as needed at their own widths. Clicking a box asks
// for its step at once.
class StepBar : public QWidget
{
    Q_OBJECT

public:
    StepBar(const QStringList &steps, bool flowing, QWidget *parent = nullptr);

    int current() const { return m_current; }
    void setCurrent(int index);
    void setFlowing(bool flowing);
    bool isFlowing() const { return m_flowing; }
    const QList<StepChip *> &chips() const { return m_chips; }

signals:
    void stepClicked(int index);

private:
    void arrange();

    QList<StepChip *> m_chips;
    int m_current = 0;
    bool m_flowing;
};
