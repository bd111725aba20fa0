#pragma once

#include "ui/style/combo_popup_palette.h"

#include <QProxyStyle>

// Gives combo box popups room around their list for the menu panel's shadow and padding.
class ComboPopupMargins : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The Material 3 look of standard Qt widgets, painted from Theme::current() at paint time (over
// Fusion for whatever it does not paint itself): push buttons in the four kinds, icon buttons,
// check boxes, radio buttons, sliders, line edits, combo boxes, spin boxes, group boxes, menus,
// the menu bar, tooltips and progress bars. Interaction feedback (state layers, ink splashes) comes
// from InkController.
class MaterialStyle : public QProxyStyle
{
public:
    MaterialStyle();

    // Makes a MaterialStyle the application style.
    static void install();

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    void polish(QApplication *application) override;
    void unpolish(QApplication *application) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &pos,
                                     const QWidget *widget = nullptr) const override;

private:
    ComboPopupMargins m_popupMargins;
    ComboPopupPalette m_popupPalette;
};
