#include "ui/screens/splash/splash_screen.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/service_locator.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(SplashRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Quillary"), this);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 2.4);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    layout->addWidget(label);

    QTimer::singleShot(kDelayMs, this, [] {
        if (serviceLocator.isRegistered<AppRouter>())
            serviceLocator.get<AppRouter>().replace(DashboardRoute());
    });
}
