#pragma once

#include "core/screen_type.h"
#include "ui/widgets/page/header_card.h"

class QBoxLayout;
class QComboBox;
class QWidget;
class SwapButton;
class ThemedChart;

// "Your Investments": the title block, the "from" and "to" currency pickers with the swap
// button between them, and the two-series investment chart (four times as wide as high). The
// currencies start as "BTC" and "ETH"; the chart does not depend on them.
class YourInvestmentGraph : public HeaderCard
{
    Q_OBJECT

public:
    explicit YourInvestmentGraph(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);

    QString fromCurrency() const { return m_from; }
    QString toCurrency() const { return m_to; }
    void setFromCurrency(const QString &currency);
    void setToCurrency(const QString &currency);
    // Exchanges the two currencies.
    void swap();

    QComboBox *fromPicker() const { return m_fromPicker; }
    QComboBox *toPicker() const { return m_toPicker; }
    SwapButton *swapButton() const { return m_swap; }
    ThemedChart *chart() const { return m_chart; }

private:
    QComboBox *makePicker(const QString &currency);
    void showCurrencies();

    QString m_from = QStringLiteral("BTC");
    QString m_to = QStringLiteral("ETH");
    QBoxLayout *m_header;
    QWidget *m_titles;
    QWidget *m_selector;
    QComboBox *m_fromPicker;
    QComboBox *m_toPicker;
    SwapButton *m_swap;
    ThemedChart *m_chart;
};
