#pragma once

#include "ui/widgets/page/header_card.h"

class QVBoxLayout;

// A card of the eCommerce dashboard: its title (title-medium) with a "more" button that does
// nothing, over a body column padded by `padding`. Its margin makes the gutters between cards:
// 8 at the sides, 16 above.
class DashboardCard : public HeaderCard
{
    Q_OBJECT

public:
    DashboardCard(const QString &title, int padding, QWidget *parent = nullptr);

    static constexpr QMargins kGutters {8, 16, 8, 0};

    QVBoxLayout *body() const { return m_body; }
    QWidget *moreButton() const { return m_more; }

private:
    QVBoxLayout *m_body;
    QWidget *m_more;
};
