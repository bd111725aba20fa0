#include "ui/screens/project/project_grid_area.h"

#include "ui/screens/project/project_grid_geometry.h"

#include <QResizeEvent>
#include <cmath>

namespace {
constexpr int kPadding = 16;
}

ProjectGridArea::ProjectGridArea(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProjectGridArea::addCard(QWidget *card)
{
    card->setParent(this);
    m_cards << card;
    updateGeometry();
}

double ProjectGridArea::windowWidth() const
{
    return window() ? window()->width() : width();
}

ProjectGridGeometry ProjectGridArea::geometryFor(int width) const
{
    auto g = ProjectGridGeometry::of(width - 2 * kPadding, windowWidth());
    // In a narrow window the ratio would leave a card lower than its content: it grows instead
    // of cutting its rows off.
    int least = 0;
    for (const QWidget *card : m_cards)
        least = std::max(least, card->minimumSizeHint().height());
    g.cardHeight = std::max(g.cardHeight, double(least));
    return g;
}

int ProjectGridArea::heightForWidth(int width) const
{
    const auto g = geometryFor(width);
    const int rows = (int(m_cards.size()) + g.columns - 1) / g.columns;
    return 2 * kPadding
        + int(std::ceil(rows * g.cardHeight
                        + std::max(0, rows - 1) * ProjectGridGeometry::kSpacing));
}

QSize ProjectGridArea::sizeHint() const
{
    return {400, heightForWidth(400)};
}

void ProjectGridArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto g = geometryFor(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / g.columns;
        const int column = i % g.columns;
        double x = kPadding + column * (g.cardWidth + ProjectGridGeometry::kSpacing);
        if (rtl)
            x = width() - x - g.cardWidth;
        const double y = kPadding + row * (g.cardHeight + ProjectGridGeometry::kSpacing);
        m_cards[i]->setGeometry(qRound(x), qRound(y), qRound(g.cardWidth), qRound(g.cardHeight));
    }
}
