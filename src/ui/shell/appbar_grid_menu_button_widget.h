#pragma once

#include "ui/shell/drop_down_card.h"

#include <QList>
#include <QStringList>

// The grid menu panel: a card 740 wide with the welcome line and three columns of links
// (dashboards, project management, user management). The links do nothing.
class AppbarGridMenuButtonWidget : public DropDownCard
{
    Q_OBJECT

public:
    static constexpr int kCardWidth = 740;

    struct Column
    {
        QString heading;
        QStringList links;
    };
    static QList<Column> columns();

    explicit AppbarGridMenuButtonWidget(QWidget *parent = nullptr);
};
