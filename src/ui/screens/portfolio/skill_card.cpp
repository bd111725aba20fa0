/*
 * Shows a skill as a progress ring centred above its name, inside a rounded translucent card that
 * paintEvent draws itself. The ring starts at 90 across, and setWide switches it between 90 and
 * 70.
 */
#include "ui/screens/portfolio/skill_card.h"

#include "ui/screens/portfolio/portfolio_style.h"
#include "ui/widgets/single_page/progress_ring.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

SkillCard::SkillCard(const QString &name, qreal fraction, QWidget *parent)
    : QWidget(parent)
    , m_ring(new ProgressRing(fraction, 90, this))
{
    m_ring->setColors(PortfolioStyle::white(0.24), PortfolioStyle::primaryDark(), Qt::white);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(15);
    column->addWidget(m_ring, 0, Qt::AlignHCenter);
    auto *label = PortfolioStyle::text(name, this);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
}

void SkillCard::setWide(bool wide)
{
    m_ring->setDiameter(wide ? 70 : 90);
}

void SkillCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PortfolioStyle::white(0.1));
    // The whole widget is filled with a radius-12 rectangle of 10 % white, and the ring and label
    // paint over it.
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}
