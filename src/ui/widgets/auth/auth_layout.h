#pragma once

#include "core/screen_type.h"

#include <QScrollArea>

// One of the three arrangements of an authentication page: the form centred on the page and
// scrolling when taller than it. On mobile the form is padded by 16 and as wide as the page
// allows; on tablet it is at most 450 wide, on desktop at most 400.
class AuthLayout : public QScrollArea
{
    Q_OBJECT

public:
    AuthLayout(ScreenType screenType, QWidget *form, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    QWidget *form() const { return m_form; }

    // The widest the form may be (0: as wide as the page allows), and the padding around it.
    static int maxFormWidth(ScreenType screenType);
    static constexpr int kPadding = 16;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void fitForm();

    ScreenType m_screenType;
    QWidget *m_form;
};

// The layout of a page's three layout classes that fits `screenType`.
template<class Mobile, class Tablet, class Desktop>
AuthLayout *makeAuthLayout(ScreenType screenType)
{
    switch (screenType) {
    case ScreenType::mobile:
        return new Mobile;
    case ScreenType::tablet:
        return new Tablet;
    case ScreenType::desktop:
        return new Desktop;
    }
    return new Desktop;
}
