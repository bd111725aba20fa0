#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

// Buttons that show snack bars ("Show floating SnackBar" with the action "Undo", "Show fixed
// SnackBar") at the bottom of the window and banners ("Show MaterialBanner" at elevation 3 with
// "Dismiss", "Show two button MaterialBanner" with "Open" and "OK") at the top of the banner host
// (the window unless set).
class MaterialBannerSnackBarShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialBannerSnackBarShowcase(QWidget *parent = nullptr);

    void setBannerHost(QWidget *host) { m_bannerHost = host; }
    QList<QPushButton *> buttons() const { return m_buttons; }

private:
    QWidget *bannerHost() const;

    QList<QPushButton *> m_buttons;
    QPointer<QWidget> m_bannerHost;
};
