/*
 * Builds a scroll area whose single page holds a column between two equal stretches. Short content
 * therefore sits vertically centred, and tall content scrolls.
 */
#include "ui/widgets/extra/centred_page.h"

#include <QVBoxLayout>

CentredPage::CentredPage(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Resizable so the page follows the viewport's size, which leaves the stretches room to centre
    // the column.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the page fills its background, so whatever lies behind the scroll
    // area shows through.
    viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    outer->addStretch(1);
    m_content = new QWidget(page);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    outer->addWidget(m_content);
    outer->addStretch(1);
    setWidget(page);
}

void CentredPage::addWidget(QWidget *widget, int spaceAbove, Qt::Alignment alignment)
{
    if (spaceAbove > 0)
        m_column->addSpacing(spaceAbove);
    m_column->addWidget(widget, 0, alignment);
}
