/*
 * Builds a frameless, vertically scrolling column with one EmailListItem per mock email, a divider
 * between neighbouring rows, and a trailing stretch. The items are kept in m_items in list order.
 */
#include "ui/screens/email/email_list.h"

#include "model/email.h"
#include "ui/screens/email/email_list_item.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QVBoxLayout>

EmailList::EmailList(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Email &email : mockEmails()) {
        // m_items is still empty for the first email, so a divider is only ever placed between two
        // rows, never before the first.
        if (!m_items.isEmpty()) {
            auto *divider = new MaterialDivider(Qt::Horizontal, content);
            divider->setSpace(1);
            column->addWidget(divider);
        }
        auto *item = new EmailListItem(email, content);
        column->addWidget(item);
        m_items.append(item);
    }
    column->addStretch(1);
    setWidget(content);
    // The scroll area makes its content opaque: the box behind shows through instead.
    content->setAutoFillBackground(false);
}
