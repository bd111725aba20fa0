#pragma once

#include "core/screen_type.h"

#include <QWidget>

class ThemedLabel;
class QLabel;

// The title line at the top of a content screen: the title at the start and, except on mobile, a
// breadcrumb "Dashboard  > title" at the end whose "Dashboard" leads to the eCommerce dashboard.
class ScreenTopHeader : public QWidget
{
    Q_OBJECT

public:
    ScreenTopHeader(const QString &title, ScreenType screenType, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setScreenType(ScreenType screenType);
    bool showsBreadcrumb() const;
    // The "Dashboard" link of the breadcrumb (null while none shows).
    QWidget *dashboardLink() const;

private:
    ThemedLabel *m_title;
    QWidget *m_breadcrumb;
    QLabel *m_dashboard;
    QLabel *m_separator;
    ThemedLabel *m_crumbTitle;
    ScreenType m_screenType;
};
