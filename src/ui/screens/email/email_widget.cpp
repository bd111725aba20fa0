/*
 * Builds the mail screen's content in rebuild(), which the constructor, each locale change and
 * each real screen-type change call. Every call replaces the whole content widget, so sidebar,
 * toolbar and list pointers handed out before it go stale and must be fetched again.
 */
#include "ui/screens/email/email_widget.h"

#include "core/localization.h"
#include "ui/screens/email/email_list.h"
#include "ui/screens/email/email_sidebar_widget.h"
#include "ui/screens/email/top_action_bar.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

EmailWidget::EmailWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&Localization::instance(), &Localization::localeChanged, this, &EmailWidget::rebuild);
    rebuild();
}

void EmailWidget::setScreenType(ScreenType screenType)
{
    // An unchanged type returns early, so the content is not torn down and the pointers already
    // handed out stay valid.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    rebuild();
}

void EmailWidget::rebuild()
{
    // Hiding it at once stops the layout from giving it room while it waits for deleteLater.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Reset first so that on mobile sidebar() returns null rather than the old sidebar that is
    // about to be deleted.
    m_sidebar = nullptr;
    if (m_screenType != ScreenType::mobile) {
        m_sidebar = new EmailSidebarWidget(content);
        m_sidebar->setFixedWidth(kSidebarWidth);
        row->addWidget(m_sidebar);
        auto *divider = new MaterialDivider(Qt::Vertical, content);
        divider->setSpace(1);
        row->addWidget(divider);
    }
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    m_toolbar = new TopActionBar(content);
    m_list = new EmailList(content);
    column->addWidget(m_toolbar);
    column->addWidget(m_list, 1);
    row->addLayout(column, 1);
    layout()->addWidget(content);
    m_content = content;
}
