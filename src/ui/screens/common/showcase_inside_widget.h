#pragma once

#include "core/screen_type.h"

#include <QList>
#include <QScrollArea>

class QVBoxLayout;
class RowOrColumn;
class ScreenTopHeader;
class ShowcaseCard;

// The inner part of a showcase screen: a vertically scrolling column padded by the page padding
// on all sides, holding the screen's title line, a gap as high as the padding, then the cards.
// It arranges itself by the screen type it is given: pairs of cards sit side by side only on
// desktop, and the title line shows its breadcrumb except on mobile.
class ShowcaseInsideWidget : public QScrollArea
{
    Q_OBJECT

public:
    ShowcaseInsideWidget(const QString &title, ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);

    int pagePadding() const { return m_padding; }
    void setPagePadding(int padding);

    // A new card (not yet placed); its padding follows the page padding once placed.
    ShowcaseCard *card(const QString &title);
    // Appends a card, or two cards as a pair (side by side only on desktop).
    ShowcaseCard *addCard(ShowcaseCard *card);
    RowOrColumn *addPair(ShowcaseCard *first, ShowcaseCard *second);
    // Appends any other content below the title line.
    void addWidget(QWidget *widget);

    ScreenTopHeader *header() const { return m_header; }
    const QList<ShowcaseCard *> &cards() const { return m_cards; }
    const QList<RowOrColumn *> &pairs() const { return m_pairs; }

private:
    void addBlock(QWidget *block);

    ScreenType m_screenType;
    int m_padding = 0;
    QWidget *m_page;
    QVBoxLayout *m_column;
    ScreenTopHeader *m_header;
    QList<ShowcaseCard *> m_cards;
    QList<RowOrColumn *> m_pairs;
};
