#pragma once

#include "core/screen_type.h"

#include <QWidget>

class ShowcaseInsideWidget;

// The outer part of a showcase screen: it measures the page width the frame leaves it, classifies
// it as a screen type and hands that to its inner part, which re-arranges itself only when the
// type changes. The page padding follows the window width. Screens add their cards to inside()
// when they are constructed.
class ShowcaseScreen : public QWidget
{
    Q_OBJECT

public:
    ScreenType screenType() const;
    ShowcaseInsideWidget *inside() const { return m_inside; }

signals:
    void screenTypeChanged(ScreenType screenType);

protected:
    ShowcaseScreen(const QString &routeName, const QString &title, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    ShowcaseInsideWidget *m_inside;
};
