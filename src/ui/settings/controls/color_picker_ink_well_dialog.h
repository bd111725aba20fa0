#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class AlertDialog;
#include "ui/settings/controls/color_picker_dialog.h"

// Makes a row open the colour picker when tapped, or when Return, Enter or Space is pressed while
// it has the keyboard (it is a Tab stop and draws the focus ring). Assistive technology meets it
// as a button named after its row ("Pick a color for <row title>") with a press action. Every
// colour picked goes to onChanged at once (the theme follows live); when the picker closes,
// onWasCancelled says whether it closed any other way than OK, so that the owner can restore the
// colour it had before.
class ColorPickerInkWellDialog : public QWidget
{
    Q_OBJECT

public:
    explicit ColorPickerInkWellDialog(QWidget *child, QWidget *parent = nullptr);

    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }
    void setOnChanged(std::function<void(const QColor &)> onChanged);
    void setOnWasCancelled(std::function<void(bool)> onWasCancelled);
    void setRecentColors(const QList<QColor> &colors) { m_recent = colors; }
    // Called just before the picker opens.
    void setOnOpened(std::function<void()> onOpened) { m_onOpened = std::move(onOpened); }
    void setOnRecentColorsChanged(std::function<void(const QList<QColor> &)> onChanged);

    // Opens the picker (only while enabled); returns the dialog or null.
    AlertDialog *openDialog();
    ColorPickerDialog *picker() const { return m_picker; }
    // What assistive technology calls the well: what it does, for its row's title.
    QString accessibleText() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    QColor m_color;
    QList<QColor> m_recent;
    std::function<void(const QColor &)> m_onChanged;
    std::function<void(bool)> m_onWasCancelled;
    std::function<void()> m_onOpened;
    std::function<void(const QList<QColor> &)> m_onRecentChanged;
    QPointer<ColorPickerDialog> m_picker;
    bool m_pressed = false;
};
