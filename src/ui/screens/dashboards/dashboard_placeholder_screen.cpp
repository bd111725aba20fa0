/*
 * Shows one centred, word-wrapped headline: the prefix followed by the lower-case name of the
 * screen type derived from the widget's width. The type is worked out at construction from the
 * initial width, and again on every resize. The label text is rewritten only when the type
 * actually changes.
 */
#include "ui/screens/dashboards/dashboard_placeholder_screen.h"

#include "ui/widgets/material/themed_label.h"

#include <QResizeEvent>
#include <QVBoxLayout>

QString screenTypeName(ScreenType screenType)
{
    switch (screenType) {
    case ScreenType::mobile:
        return QStringLiteral("mobile");
    case ScreenType::tablet:
        return QStringLiteral("tablet");
    case ScreenType::desktop:
        break;
    }
    // Desktop leaves the switch through this return, so any value the switch does not handle also
    // yields "desktop".
    return QStringLiteral("desktop");
}

DashboardPlaceholderScreen::DashboardPlaceholderScreen(const QString &pageName,
                                                       const QString &prefix, QWidget *parent)
    : QWidget(parent)
    , m_prefix(prefix)
    , m_screenType(screenTypeOf(width()))
    , m_label(new ThemedLabel(QString(), quillary::TextStyleRole::headlineMedium, this))
{
    setObjectName(pageName);
    m_label->setObjectName(QStringLiteral("screenTypeText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    m_label->setText(text());
}

QString DashboardPlaceholderScreen::text() const
{
    return m_prefix + screenTypeName(m_screenType);
}

void DashboardPlaceholderScreen::setScreenType(ScreenType screenType)
{
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    m_label->setText(text());
}

void DashboardPlaceholderScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setScreenType(screenTypeOf(event->size().width()));
}
