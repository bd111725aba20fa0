#pragma once

#include "core/screen_type.h"

#include <QRgb>
#include <QWidget>
#include <functional>

class AuthLayout;

// The page of an authentication screen: a diagonal light gradient under one of three layouts
// chosen by the page's width (mobile below 600, tablet below 1000, else desktop). A layout is
// built again only when the width crosses into another type.
class AuthPageFrame : public QWidget
{
    Q_OBJECT

public:
    using LayoutMaker = std::function<AuthLayout *(ScreenType)>;

    ScreenType screenType() const { return m_screenType; }
    AuthLayout *currentLayout() const { return m_layout; }

    static constexpr QRgb kGradientStart = 0xFFEBF4FF;
    static constexpr QRgb kGradientEnd = 0xFFF9FAFC;

protected:
    AuthPageFrame(const QString &routeName, LayoutMaker maker, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build(ScreenType screenType);

    LayoutMaker m_maker;
    ScreenType m_screenType = ScreenType::mobile;
    AuthLayout *m_layout = nullptr;
};
