#pragma once

#include <QWidget>

class QTimer;

// First page of the application: a progress indicator for two seconds, then the dashboard takes
// its place for good. The delay belongs to the page: it stops when the page is destroyed, and it
// hands over only while the splash is the page on top, so a page opened over it is never replaced.
// Coming back to the splash starts a fresh delay.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

    static constexpr int kDelayMs = 2000;

    bool isWaiting() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void handOver();

    QTimer *m_timer;
    bool m_missedHandOver = false;
};
