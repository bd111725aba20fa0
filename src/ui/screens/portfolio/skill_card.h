#pragma once

#include <QWidget>

class ProgressRing;

// A skill of the portfolio: its ring (70 across on a wide section, 90 otherwise) over its name.
class SkillCard : public QWidget
{
    Q_OBJECT

public:
    SkillCard(const QString &name, qreal fraction, QWidget *parent = nullptr);

    ProgressRing *ring() const { return m_ring; }
    void setWide(bool wide);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProgressRing *m_ring;
};
