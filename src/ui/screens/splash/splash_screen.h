#pragma once

#include <QWidget>

// First page of the application: shows the brand, then hands over to the dashboard.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

    static constexpr int kDelayMs = 2000;
};
