#include "splash_screen.h"

#include "app_router.h"
#include "service_locator.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SplashRoute"));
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
