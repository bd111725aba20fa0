#pragma once

#include "ui/screens/ecommerce/dashboard_card.h"

#include <QColor>

// The small statistic cards: the big value, a coloured pill beside "compare to last week", the
// last update lines, and a 60-pixel icon in the primary colour on the other side.
class StatisticCard : public DashboardCard
{
    Q_OBJECT

public:
    struct Content
    {
        QString title;
        QString value;
        QString pill;
        QRgb pillColor;
        qreal pillOpacity;
        QString icon; // outlined Material icon
    };

    explicit StatisticCard(const Content &content, QWidget *parent = nullptr);

protected:
    // Puts `widget` beside the value; where the card is too narrow for both, under it.
    void addBesideValue(QWidget *widget);

private:
    class ValueRow;
    ValueRow *m_valueRow;
};

class NewUserCard : public StatisticCard
{
    Q_OBJECT
public:
    explicit NewUserCard(QWidget *parent = nullptr);
};

class ProductOnSaleCard : public StatisticCard
{
    Q_OBJECT
public:
    explicit ProductOnSaleCard(QWidget *parent = nullptr);
};

// Also shows the chip of pending orders beside its value.
class TotalOrdersCard : public StatisticCard
{
    Q_OBJECT
public:
    explicit TotalOrdersCard(QWidget *parent = nullptr);
};
