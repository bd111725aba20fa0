/*
 * Centres a form inside a scroll area and keeps its width fitted to the viewport. The constructor
 * places the form between two stretches on a padded page, and each viewport resize recomputes the
 * form's fixed width from the screen type's cap.
 */
#include "ui/widgets/auth/auth_layout.h"

#include <QEvent>
#include <QVBoxLayout>

AuthLayout::AuthLayout(ScreenType screenType, QWidget *form, QWidget *parent)
    : QScrollArea(parent)
    , m_screenType(screenType)
    , m_form(form)
{
    setFrameShape(QFrame::NoFrame);
    // With resizable content the stretches centre the form vertically while it is shorter than the
    // viewport; a taller form scrolls.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's gradient shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->addStretch(1);
    column->addWidget(form, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setWidget(page);
}

int AuthLayout::maxFormWidth(ScreenType screenType)
{
    switch (screenType) {
    case ScreenType::mobile:
        return 0;
    case ScreenType::tablet:
        return 450;
    case ScreenType::desktop:
        return 400;
    }
    return 0;
}

void AuthLayout::fitForm()
{
    // Example: a 500-wide viewport gives 500 − 32 = 468, capped to 400 on desktop and left at 468
    // on mobile; qMax keeps a viewport narrower than 32 from giving a negative width.
    int width = viewport()->width() - 2 * kPadding;
    if (const int max = maxFormWidth(m_screenType); max > 0)
        width = qMin(width, max);
    m_form->setFixedWidth(qMax(0, width));
}

bool AuthLayout::viewportEvent(QEvent *event)
{
    // The viewport narrows when a scroll bar appears: the form follows it.
    if (event->type() == QEvent::Resize)
        fitForm();
    return QScrollArea::viewportEvent(event);
}
