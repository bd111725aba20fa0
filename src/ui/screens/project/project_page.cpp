/*
 * Wraps a page's component in a borderless scroll area whose single page stacks the header above a
 * card holding the component. setPagePadding sets both the outer margins and the gap between
 * header and card. Until it is first called, the column keeps the layout's default margins and
 * spacing.
 */
#include "ui/screens/project/project_page.h"

#include "ui/screens/project/project_header.h"
#include "ui/widgets/page/header_card.h"

#include <QVBoxLayout>

ProjectPage::ProjectPage(QWidget *component, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport's width, and with the horizontal bar off the page
    // never scrolls sideways.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    m_column = new QVBoxLayout(page);
    m_header = new ProjectHeader(page);
    m_column->addWidget(m_header);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);
    bodyLayout->addWidget(component);
    m_card = new HeaderCard(page);
    m_card->setElevation(2);
    m_card->setChild(body);
    m_column->addWidget(m_card);
    // The stretch keeps header and card at the top when the viewport is taller than their content.
    m_column->addStretch(1);
    setWidget(page);
}

void ProjectPage::setPagePadding(int padding)
{
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(padding);
}
