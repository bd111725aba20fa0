#pragma once

#include "core/screen_type.h"

#include <QScrollArea>

class QBoxLayout;
class SettingBinder;
class SettingSearch;
class ThemeController;

// The scrolling content of the settings screen: the header "Change Theme Settings", then the
// "Components Shape" and "App Bar" cards side by side (stacked on mobile), padded by the page
// padding. Rows scrolled out of view are not painted.
class SettingInsideWidget : public QScrollArea
{
    Q_OBJECT

public:
    SettingInsideWidget(ThemeController &controller, ScreenType screenType,
                        QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);
    // The page padding in use (by window width).
    void setPagePadding(int padding);

    SettingBinder *binder() const { return m_binder; }
    QWidget *componentsShapeCard() const { return m_shapeCard; }
    QWidget *appBarCard() const { return m_appBarCard; }
    SettingSearch *search() const { return m_search; }

private:
    SettingBinder *m_binder;
    ScreenType m_screenType;
    QWidget *m_page;
    QBoxLayout *m_column;
    QBoxLayout *m_cards;
    QWidget *m_header;
    QWidget *m_shapeCard;
    QWidget *m_appBarCard;
    QWidget *m_shapeCardBox;
    SettingSearch *m_search;
};
