#pragma once

#include "router_outlet.h"

#include <QWidget>

// The dashboard frame: holds the nested stack of content pages.
class DashboardScreen : public QWidget, public NestedRouteHost
{
    Q_OBJECT

public:
    // Content pages are created through `factory` (the screen table of the application).
    static void setPageFactory(RouterOutlet::Factory factory);

    explicit DashboardScreen(QWidget *parent = nullptr);

    void setChildPages(const QStringList &names, AppRouter::Transition transition) override;
    RouterOutlet *outlet() const { return m_outlet; }

private:
    RouterOutlet *m_outlet;
};
