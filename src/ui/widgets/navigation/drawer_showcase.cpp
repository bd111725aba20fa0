/*
 * Builds a demo with an in-place drawer beside an "Open Drawer" button. The first click creates a
 * second, parentless drawer with a Close button. Each click then opens that drawer over the
 * top-level window. fill gives both drawers the same title and text.
 */
#include "ui/widgets/navigation/drawer_showcase.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/drawer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
void fill(Drawer *drawer)
{
    QWidget *content = drawer->content();
    auto *title = new ThemedLabel(QStringLiteral("Drawer"), TextStyleRole::titleMedium, content);
    title->setContentsMargins(16, 8, 16, 8);
    drawer->contentLayout()->addWidget(title);
    auto *text = new ThemedLabel(QStringLiteral("A plain drawer surface of the drawer theme."),
                                 TextStyleRole::bodyMedium, content);
    text->setWordWrap(true);
    text->setContentsMargins(16, 0, 16, 8);
    drawer->contentLayout()->addWidget(text);
}
} // namespace

DrawerShowcase::DrawerShowcase(QWidget *parent)
    : QWidget(parent)
    , m_inPlace(new Drawer(this))
    , m_open(new QPushButton(QStringLiteral("Open Drawer"), this))
{
    fill(m_inPlace);
    // The stretch keeps the labels at the top when the drawer is taller than its content.
    m_inPlace->contentLayout()->addStretch(1);
    m_inPlace->setMinimumHeight(160);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(m_inPlace);
    layout->addWidget(m_open, 0, Qt::AlignTop);
    layout->addStretch(1);
    connect(m_open, &QPushButton::clicked, this, &DrawerShowcase::openDrawer);
}

DrawerShowcase::~DrawerShowcase()
{
    // m_modal has no owner until it is opened, so it is deleted here. Because m_modal is a
    // QPointer, it becomes null if its new parent window already destroyed it, and then the delete
    // does nothing.
    delete m_modal;
}

void DrawerShowcase::openDrawer()
{
    // Created once; later clicks open the same drawer again.
    if (!m_modal) {
        m_modal = new Drawer();
        fill(m_modal);
        auto *close = new QPushButton(QStringLiteral("Close"), m_modal->content());
        m_modal->contentLayout()->addWidget(close, 0, Qt::AlignLeading);
        m_modal->contentLayout()->addStretch(1);
        connect(close, &QPushButton::clicked, m_modal.data(), &Drawer::closeDrawer);
    }
    // Opening over the window makes the scrim cover the whole window, not just this widget.
    m_modal->openOver(window());
}
