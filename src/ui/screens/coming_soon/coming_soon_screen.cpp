/*
 * Builds the coming-soon page inside a centred page and drives its countdown. The constructor
 * reads the clock once to fix the launch moment. A one-second timer then calls tick(), which reads
 * the clock again and writes the four numbers into the cards. refreshTexts() fills every visible
 * text and runs again on each locale change. resizeEvent() moves the cards between one row and a
 * two-by-two grid only when that choice flips.
 */
#include "ui/screens/coming_soon/coming_soon_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/coming_soon/countdown_card.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/extra/back_to_dashboard_button.h"
#include "ui/widgets/extra/centred_label.h"
#include "ui/widgets/extra/centred_page.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using quillary::TextStyleRole;

ComingSoonScreen::ComingSoonScreen(QWidget *parent)
    : ComingSoonScreen([] { return QDateTime::currentDateTime(); }, parent)
{ }

ComingSoonScreen::ComingSoonScreen(Clock clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(std::move(clock))
    , m_launch(m_clock().addSecs(kLaunchDelaySeconds))
    , m_timer(new QTimer(this))
{
    setObjectName(ComingSoonRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new CentredPage(this);
    QWidget *content = page->content();

    m_title = centredLabel(QString(), TextStyleRole::displayMedium, content);
    m_title->setWeight(QFont::Bold);
    m_title->setColor([](const quillary::ThemeData &theme) {
        return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
    });
    page->addWidget(m_title, 0, {});
    m_subtitle = centredLabel(QString(), TextStyleRole::headlineSmall, content);
    m_subtitle->setWeight(QFont::Bold);
    page->addWidget(m_subtitle, 24, {});
    m_description = centredLabel(QString(), TextStyleRole::titleMedium, content);
    page->addWidget(m_description, 8, {});

    auto *cards = new QWidget(content);
    m_cardGrid = new QGridLayout(cards);
    m_cardGrid->setContentsMargins(0, 0, 0, 0);
    // Each card keeps kShadowRoom on every side for its shadow, so subtracting twice that leaves a
    // gap of 16 between the cards' visible edges.
    m_cardGrid->setSpacing(16 - 2 * CountdownCard::kShadowRoom);
    for (CountdownCard *&card : m_cards)
        card = new CountdownCard(cards);
    // Starts in one row, and resizeEvent() then settles the real arrangement.
    placeCards(false);
    page->addWidget(cards, 48);

    auto *form = new QWidget(content);
    form->setMaximumWidth(400);
    auto *formRow = new QHBoxLayout(form);
    formRow->setContentsMargins(0, 0, 0, 0);
    formRow->setSpacing(16);
    m_email = new TextField(form);
    m_email->setFilled(true);
    // "Subscribe" keeps its room on a narrow window.
    m_email->setMinimumWidth(80);
    formRow->addWidget(m_email, 1);
    m_subscribe = new QPushButton(form);
    Material::setButtonKind(m_subscribe, Material::ButtonKind::elevated);
    formRow->addWidget(m_subscribe);
    // As wide as the page allows up to 400, centred.
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    page->addWidget(form, 48);

    m_back = new BackToDashboardButton(QString(), content);
    page->addWidget(m_back, 48);
    layout->addWidget(page);

    refreshTexts();
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ComingSoonScreen::refreshTexts);

    // The remaining time shows at once; the timer then keeps it current.
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &ComingSoonScreen::tick);
    m_timer->start();
    tick();
}

void ComingSoonScreen::placeCards(bool twoRows)
{
    m_twoRows = twoRows;
    // A card is removed before it is added again so that it holds only one cell. With two rows,
    // index 2 goes to row 1, column 0 and index 3 to row 1, column 1. In one row, index 3 sits at
    // column 3.
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        m_cardGrid->removeWidget(m_cards[i]);
        const int index = int(i);
        m_cardGrid->addWidget(m_cards[i], twoRows ? index / 2 : 0, twoRows ? index % 2 : index);
    }
}

void ComingSoonScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The four cards stand in one row where it fits the page inside its padding, else two by two.
    int row = 3 * m_cardGrid->spacing();
    for (const CountdownCard *card : m_cards)
        row += card->sizeHint().width();
    // The row width counts three gaps between the four cards. Comparing the result with m_twoRows
    // means the grid is rebuilt only when the choice changes.
    const bool twoRows = row > width() - 2 * CentredPage::kPadding;
    if (twoRows != m_twoRows)
        placeCards(twoRows);
}

bool ComingSoonScreen::isCounting() const
{
    return m_timer->isActive();
}

void ComingSoonScreen::tick()
{
    const QDateTime now = m_clock();
    // Strictly later than now: at the launch moment itself the else branch zeroes the parts and
    // stops the timer, and nothing here starts it again.
    if (m_launch > now) {
        // Integer division truncates, so 1999 ms left shows as 1 second.
        m_remaining = CountdownParts::fromSeconds(now.msecsTo(m_launch) / 1000);
    } else {
        m_remaining = {};
        m_timer->stop();
    }
    // This order must match the cards and the label keys in refreshTexts(): days, hours, minutes,
    // seconds.
    const std::array<qint64, 4> numbers {m_remaining.days, m_remaining.hours, m_remaining.minutes,
                                         m_remaining.seconds};
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setNumber(CountdownParts::text(numbers[i]));
}

QStringList ComingSoonScreen::shownNumbers() const
{
    QStringList numbers;
    for (const CountdownCard *card : m_cards)
        numbers << card->number();
    return numbers;
}

void ComingSoonScreen::refreshTexts()
{
    m_title->setText(trKey("extraPages.comingSoon.title"));
    m_subtitle->setText(trKey("extraPages.comingSoon.subtitle"));
    m_description->setText(trKey("extraPages.comingSoon.description"));
    // The keys follow the same order as the numbers that tick() writes.
    const char *labels[] = {"extraPages.comingSoon.days", "extraPages.comingSoon.hours",
                            "extraPages.comingSoon.minutes", "extraPages.comingSoon.seconds"};
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setLabel(trKey(labels[i]));
    m_email->setHintText(trKey("extraPages.comingSoon.emailHint"));
    m_subscribe->setText(trKey("extraPages.comingSoon.subscribe"));
    m_back->setText(trKey("extraPages.comingSoon.backToDashboard"));
}
