/*
 * Hosts an authentication page's current layout over a painted gradient. The maker builds a layout
 * for a screen type, and a resize that changes the type swaps the old layout for a new one in the
 * same place in the frame's layout.
 */
#include "ui/widgets/auth/auth_page_frame.h"

#include "ui/widgets/auth/auth_layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

AuthPageFrame::AuthPageFrame(const QString &routeName, LayoutMaker maker, QWidget *parent)
    : QWidget(parent)
    , m_maker(std::move(maker))
{
    setObjectName(routeName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first layout follows the width at construction; a later resize rebuilds it if that
    // width's type turns out wrong.
    build(screenTypeOf(width()));
}

void AuthPageFrame::build(ScreenType screenType)
{
    m_screenType = screenType;
    AuthLayout *next = m_maker(screenType);
    if (m_layout) {
        // The old layout is hidden at once and its deletion is deferred to the event loop.
        layout()->replaceWidget(m_layout, next);
        m_layout->hide();
        m_layout->deleteLater();
    } else {
        layout()->addWidget(next);
    }
    m_layout = next;
}

void AuthPageFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (const ScreenType type = screenTypeOf(width()); type != m_screenType)
        build(type);
}

void AuthPageFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient runs from the top-left to the bottom-right corner, so it follows the page's
    // diagonal at any size.
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(kGradientStart));
    gradient.setColorAt(1, QColor::fromRgba(kGradientEnd));
    painter.fillRect(rect(), gradient);
}
