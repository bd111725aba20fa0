/*
 * Builds the investment card: a header holding the title block and the currency selector, then a
 * chart of two spline series. The titles and selector are made as loose children of the body. Only
 * setScreenType places them into m_header; the constructor calls it last, and it can be called
 * again to switch between stacked and side by side. Picking in either combo or pressing swap
 * updates m_from or m_to, and showCurrencies then pushes both values back into the pickers.
 */
#include "ui/screens/crypto_dashboard/your_investment_graph.h"

#include "ui/screens/crypto_dashboard/crypto_data.h"
#include "ui/screens/crypto_dashboard/swap_button.h"
#include "ui/style/app_assets.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/chart/themed_chart.h"
#include "ui/widgets/material/themed_label.h"

#include <QBoxLayout>
#include <QComboBox>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {

constexpr int kPickerIcon = 20;
constexpr int kAspect = 4;
constexpr int kPickerMinWidth = 100;

// Returns the plot values in the order of the points; the months become categories separately.
QList<double> valuesOf(const QList<InvestmentChartData> &points)
{
    QList<double> out;
    for (const InvestmentChartData &p : points)
        out << p.value;
    return out;
}

} // namespace

YourInvestmentGraph::YourInvestmentGraph(ScreenType screenType, QWidget *parent)
    : HeaderCard(parent)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    m_titles = new QWidget(body);
    auto *titles = new QVBoxLayout(m_titles);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    auto *title = new ThemedLabel(QStringLiteral("Your Investments"), TextStyleRole::titleMedium);
    title->setBold(true);
    titles->addWidget(title);
    titles->addWidget(new ThemedLabel(QStringLiteral("What Are the Risks of Investing?"),
                                      TextStyleRole::bodyMedium));

    m_selector = new QWidget(body);
    auto *selector = new QHBoxLayout(m_selector);
    selector->setContentsMargins(0, 0, 0, 0);
    selector->setSpacing(8);
    // m_selector must exist before this call, because makePicker parents each combo to it.
    m_fromPicker = makePicker(m_from);
    m_swap = new SwapButton(m_selector);
    m_toPicker = makePicker(m_to);
    selector->addWidget(m_fromPicker);
    selector->addWidget(m_swap);
    selector->addWidget(m_toPicker);
    // activated fires only on a user's choice, not on setCurrentText, so showCurrencies updating
    // the pickers does not loop back here.
    connect(m_fromPicker, &QComboBox::activated, this,
            [this](int index) { setFromCurrency(m_fromPicker->itemText(index)); });
    connect(m_toPicker, &QComboBox::activated, this,
            [this](int index) { setToCurrency(m_toPicker->itemText(index)); });
    connect(m_swap, &QAbstractButton::clicked, this, &YourInvestmentGraph::swap);

    // The header is created empty. setScreenType below fills it, so it must be created before that
    // call.
    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    m_header->setSpacing(16);
    column->addLayout(m_header);

    m_chart = new ThemedChart(body);
    m_chart->setLegend(ThemedChart::Legend::hidden);
    m_chart->setAccessibleName(title->text()); // the chart has no title of its own
    m_chart->setPlotBorder(false);
    m_chart->setAspectRatio(kAspect);
    // The category labels are the months of the first series; the second series is given only
    // values.
    m_chart->setCategoryAxis(
        [] {
            QStringList months;
            for (const InvestmentChartData &p : CryptoData::investmentFirst())
                months << p.month;
            return months;
        }(),
        {.line = false, .grid = false});
    m_chart->setValueAxis(
        {.min = 0, .max = 6000, .interval = 1000, .line = false, .labelsGrey = true});
    m_chart->addLine(
        QString(), valuesOf(CryptoData::investmentFirst()),
        {.spline = true, .width = 3, .color = ThemedChart::schemeColor(SchemeColor::primary)});
    m_chart->addLine(
        QString(), valuesOf(CryptoData::investmentSecond()),
        {.spline = true, .width = 3, .color = ThemedChart::schemeColor(SchemeColor::tertiary)});
    column->addWidget(m_chart);

    setChild(body);
    setScreenType(screenType);
}

QComboBox *YourInvestmentGraph::makePicker(const QString &currency)
{
    auto *picker = new QComboBox(m_selector);
    Material::setComboKind(picker, Material::ComboKind::dropdownButton);
    picker->setIconSize(QSize(kPickerIcon, kPickerIcon));
    // May narrow below its full width, so that the selector fits the width of a phone.
    picker->setMinimumWidth(kPickerMinWidth);
    for (const QString &item : CryptoData::currencies()) {
        const QPixmap icon = AppAssets::pixmap(
            CryptoData::currencyIcon(item), QSize(kPickerIcon, kPickerIcon), devicePixelRatioF());
        picker->addItem(QIcon(icon), item);
    }
    // On a non-editable combo this selects the item with that text, or leaves the current choice
    // alone if there is no such item.
    picker->setCurrentText(currency);
    return picker;
}

void YourInvestmentGraph::setScreenType(ScreenType screenType)
{
    // Mobile: the titles above the centred selector; otherwise titles left, selector right.
    while (m_header->count())
        delete m_header->takeAt(0);
    // The loop above frees only the layout items, not the widgets, so the same titles and selector
    // can be added back here.
    if (screenType == ScreenType::mobile) {
        m_header->setDirection(QBoxLayout::TopToBottom);
        m_header->addWidget(m_titles);
        m_header->addWidget(m_selector, 0, Qt::AlignHCenter);
    } else {
        m_header->setDirection(QBoxLayout::LeftToRight);
        // Stretch 1 on the titles pushes the selector to the right edge.
        m_header->addWidget(m_titles, 1);
        m_header->addWidget(m_selector, 0, Qt::AlignVCenter);
    }
}

void YourInvestmentGraph::setFromCurrency(const QString &currency)
{
    m_from = currency;
    showCurrencies();
}

void YourInvestmentGraph::setToCurrency(const QString &currency)
{
    m_to = currency;
    showCurrencies();
}

void YourInvestmentGraph::swap()
{
    // BTC to ETH becomes ETH to BTC, and showCurrencies then moves both pickers to match.
    std::swap(m_from, m_to);
    showCurrencies();
}

void YourInvestmentGraph::showCurrencies()
{
    m_fromPicker->setCurrentText(m_from);
    m_toPicker->setCurrentText(m_to);
}
