/*
 * The outer shell of a showcase screen, which measures again on every resize and show. It
 * reapplies the page padding each time. It passes a new screen type to the inner widget, and emits
 * screenTypeChanged, only when the classification of the width changes.
 */
#include "ui/screens/common/showcase_screen.h"

#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QVBoxLayout>

ShowcaseScreen::ShowcaseScreen(const QString &routeName, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(routeName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The type taken from the width at construction is corrected by measure() on the first show or
    // resize.
    m_inside = new ShowcaseInsideWidget(title, screenTypeOf(width()), this);
    m_inside->setPagePadding(PagePadding::of(this));
    layout->addWidget(m_inside);
}

ScreenType ShowcaseScreen::screenType() const
{
    return m_inside->screenType();
}

void ShowcaseScreen::measure()
{
    const ScreenType type = screenTypeOf(width());
    m_inside->setPagePadding(PagePadding::of(this));
    if (type == m_inside->screenType())
        return;
    m_inside->setScreenType(type);
    emit screenTypeChanged(type);
}

void ShowcaseScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void ShowcaseScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    measure();
}
