#include "dashboard_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
RouterOutlet::Factory &pageFactory()
{
    static RouterOutlet::Factory factory;
    return factory;
}
} // namespace

void DashboardScreen::setPageFactory(RouterOutlet::Factory factory)
{
    pageFactory() = std::move(factory);
}

DashboardScreen::DashboardScreen(QWidget *parent)
    : QWidget(parent)
    , m_outlet(new RouterOutlet(
          [](const QString &name) { return pageFactory() ? pageFactory()(name) : new QWidget; },
          this))
{
    setObjectName(QStringLiteral("DashboardRoute"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QLabel(QStringLiteral("Quillary"), this);
    bar->setObjectName(QStringLiteral("dashboardTopBar"));
    bar->setContentsMargins(24, 12, 24, 12);
    QFont font = bar->font();
    font.setWeight(QFont::Bold);
    bar->setFont(font);
    layout->addWidget(bar);
    layout->addWidget(m_outlet, 1);
}

void DashboardScreen::setChildPages(const QStringList &names, AppRouter::Transition transition)
{
    m_outlet->setPages(names, transition);
}
