#pragma once

#include <QWidget>

// One entry of a resume timeline: a 12-pixel dot with a thin line below it down to the entry's
// end, then a card with the period, the title and the place.
class TimelineEntry : public QWidget
{
    Q_OBJECT

public:
    TimelineEntry(const QString &period, const QString &title, const QString &place,
                  QWidget *parent = nullptr);

    static constexpr int kDot = 12;
    static constexpr int kGap = 20;

protected:
    void paintEvent(QPaintEvent *event) override;
};
