/*
 * A scrolling page that holds a header and then the blocks added through addCard(), addPair() and
 * addWidget(), each inserted just above a closing stretch. It records every card and pair it
 * places. setPagePadding() uses these records to push a new padding into the column margins, the
 * card sides and the pair spacing. setScreenType() uses them to update the header and to make
 * every pair a row on desktop and a column otherwise.
 */
#include "ui/screens/common/showcase_inside_widget.h"

#include "ui/screens/common/showcase_card.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/row_or_column.h"

#include <QVBoxLayout>

ShowcaseInsideWidget::ShowcaseInsideWidget(const QString &title, ScreenType screenType,
                                           QWidget *parent)
    : QScrollArea(parent)
    , m_screenType(screenType)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("showcasePage"));
    m_column = new QVBoxLayout(m_page);
    m_column->setSpacing(0);
    m_header = new ScreenTopHeader(title, screenType, m_page);
    m_column->addWidget(m_header);
    // This stretch must stay the last item, because addBlock() inserts in front of it.
    m_column->addStretch(1);
    setWidget(m_page);
    // The page takes the palette's window colour behind the cards.
    viewport()->setAutoFillBackground(false);
    m_page->setAutoFillBackground(false);
}

void ShowcaseInsideWidget::setScreenType(ScreenType screenType)
{
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    m_header->setScreenType(screenType);
    for (RowOrColumn *pair : std::as_const(m_pairs))
        pair->setRow(screenType == ScreenType::desktop);
}

void ShowcaseInsideWidget::setPagePadding(int padding)
{
    // Equal values return early; since m_padding starts at 0, a first call with 0 changes nothing.
    if (padding == m_padding)
        return;
    m_padding = padding;
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(padding);
    for (ShowcaseCard *card : std::as_const(m_cards))
        card->setHorizontalPadding(padding);
    for (RowOrColumn *pair : std::as_const(m_pairs))
        pair->setSpacing(padding);
}

ShowcaseCard *ShowcaseInsideWidget::card(const QString &title)
{
    // The card is parented to the page but not yet placed; it gets the page padding only when
    // passed to addCard() or addPair().
    return new ShowcaseCard(title, m_page);
}

void ShowcaseInsideWidget::addBlock(QWidget *block)
{
    // Before the closing stretch, which keeps short pages at the top.
    m_column->insertWidget(m_column->count() - 1, block);
}

ShowcaseCard *ShowcaseInsideWidget::addCard(ShowcaseCard *card)
{
    card->setHorizontalPadding(m_padding);
    m_cards << card;
    addBlock(card);
    return card;
}

RowOrColumn *ShowcaseInsideWidget::addPair(ShowcaseCard *first, ShowcaseCard *second)
{
    // Both cards are also tracked one by one, so later padding changes reach them directly.
    for (ShowcaseCard *card : {first, second}) {
        card->setHorizontalPadding(m_padding);
        m_cards << card;
    }
    auto *pair = new RowOrColumn(first, second, m_screenType == ScreenType::desktop, m_page);
    pair->setSpacing(m_padding);
    m_pairs << pair;
    addBlock(pair);
    return pair;
}

void ShowcaseInsideWidget::addWidget(QWidget *widget)
{
    // Content wider than a narrow page is cut off at the page's edge rather than widening it.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    // Also lifts the constraint of the widget's own layout, which would otherwise still impose its
    // children's minimum width.
    if (widget->layout())
        widget->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    widget->setParent(m_page);
    addBlock(widget);
}
