#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLineEdit;

// The currency box at the end of an amount field: the BTC picture and the currency on the
// theme's primary colour, opening a drop-down whose single item (the currency) does nothing.
class CurrencyBox : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CurrencyBox(const QString &currency, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// An amount entry of the buy and sell forms: a text field bordered in the theme's primary
// colour, ending in the currency box. Its starting text is set once, when it is created.
class AmountField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    AmountField(const QString &currency, const QString &startText, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QString currency() const { return m_currency; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_currency;
    QLineEdit *m_edit;
};
