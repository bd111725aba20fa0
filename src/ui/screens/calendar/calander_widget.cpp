/*
 * Lays out the calendar page: a side panel at the start and a scroll area holding a padded column
 * of the title row, the calendar card and a stretch. The screen type decides whether the side
 * panel stands in the row (desktop) or is reached as a drawer from the title row's menu button;
 * the drawer's panel is made on first opening and held in a guarded pointer. An event filter on
 * the scrolled page passes its top contents margin on to both panels, and a locale change replaces
 * both panels with new ones.
 */
#include "ui/screens/calendar/calander_widget.h"

#include "core/localization.h"
#include "ui/screens/calendar/calendar_widget.h"
#include "ui/screens/calendar/calender_header.h"
#include "ui/screens/calendar/side_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

CalanderWidget::CalanderWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sidePanel = new SidePanel(this);
    row->addWidget(m_sidePanel);

    // Vertical scrolling only; setWidgetResizable makes the page follow the viewport's width.
    m_main = new QScrollArea(this);
    m_main->setFrameShape(QFrame::NoFrame);
    m_main->setWidgetResizable(true);
    m_main->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_main->viewport()->setAutoFillBackground(false);
    // The page's own contents margins, set from outside, give topInset; they are separate from the
    // layout margins that setPagePadding sets on m_column.
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    m_column = new QVBoxLayout(page);
    m_header = new CalenderHeader(screenType, page);
    m_card = new CalendarWidget(screenType, page);
    m_card->setElevation(2);
    m_column->addWidget(m_header);
    m_column->addWidget(m_card);
    m_column->addStretch(1);
    m_main->setWidget(page);
    // Watched for ContentsRectChange, so the side panels follow any change of the page's top
    // margin.
    page->installEventFilter(this);
    // Stretch 1: the scroll area takes all the width the side panel leaves.
    row->addWidget(m_main, 1);

    connect(m_header, &CalenderHeader::menuRequested, this, &CalanderWidget::openDrawer);
    m_sidePanel->setVisible(screenType == ScreenType::desktop);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &CalanderWidget::rebuildSidePanels);
}

void CalanderWidget::setScreenType(ScreenType screenType)
{
    // An unchanged type returns at once, so the repeated measuring on every resize does no work.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    m_sidePanel->setVisible(screenType == ScreenType::desktop);
    m_header->setScreenType(screenType);
    m_card->setScreenType(screenType);
    // On desktop the side panel stands in the row, so an open drawer showing the same content is
    // closed.
    if (screenType == ScreenType::desktop && m_drawer && m_drawer->isOpen())
        m_drawer->closeDrawer();
}

void CalanderWidget::setPagePadding(int padding)
{
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(padding);
}

SidePanel *CalanderWidget::drawerPanel() const
{
    return m_drawer;
}

void CalanderWidget::openDrawer()
{
    // Built on first use with the current inset; later inset changes reach it through eventFilter.
    // m_drawer is a QPointer, so a drawer deleted elsewhere reads as null and is made again here.
    if (!m_drawer) {
        m_drawer = new SidePanel(this);
        m_drawer->setTopInset(topInset());
    }
    m_drawer->openOver(this);
}

int CalanderWidget::topInset() const
{
    // The top of the page's own contents margins, 0 unless the frame has set one.
    return m_main->widget()->contentsMargins().top();
}

bool CalanderWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only contents-rect changes of the scrolled page are handled; every event still goes on to
    // the base filter.
    if (watched == m_main->widget() && event->type() == QEvent::ContentsRectChange) {
        m_sidePanel->setTopInset(topInset());
        if (m_drawer)
            m_drawer->setTopInset(topInset());
    }
    return QWidget::eventFilter(watched, event);
}

void CalanderWidget::rebuildSidePanels()
{
    // The new panel takes the inset and visibility the old one had before it takes the old one's
    // place in the row.
    auto *fresh = new SidePanel(this);
    fresh->setTopInset(topInset());
    fresh->setVisible(m_screenType == ScreenType::desktop);
    // replaceWidget hands back the layout item that held the old panel; the item is deleted here,
    // the panel below.
    delete layout()->replaceWidget(m_sidePanel, fresh);
    // Hidden at once so it no longer shows, and deleted once control returns to the event loop.
    m_sidePanel->hide();
    m_sidePanel->deleteLater();
    m_sidePanel = fresh;
    if (!m_drawer)
        return;
    // The drawer is dropped as well and reopened only if it was open, so it too shows the new
    // language.
    const bool open = m_drawer->isOpen();
    m_drawer->hide();
    m_drawer->deleteLater();
    m_drawer = nullptr;
    if (open)
        openDrawer();
}
