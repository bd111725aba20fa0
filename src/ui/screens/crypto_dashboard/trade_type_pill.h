#pragma once

#include <QWidget>

// The trade type of a trade, in upper case on a pill in the type's colour (green "buy", blue
// "sell", orange "transfer", grey otherwise).
class TradeTypePill : public QWidget
{
    Q_OBJECT

public:
    explicit TradeTypePill(const QString &tradeType, QWidget *parent = nullptr);

    QString text() const;
    QColor color() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont pillFont() const;

    QString m_type;
};
