#pragma once

#include "core/screen_type.h"
#include "ui/settings/controls/color_names.h"

#include <QColor>
#include <QDate>
#include <QWidget>

class FieldPairs;
class LabeledDropdown;
class LabeledTextField;
class AlertDialog;

// The basic input kinds in pairs: text, search, e-mail, URL, telephone, password, number, a
// date opened in the date picker, a colour opened in the colour picker, and a drop-down.
// Values are shown, never checked or sent.
class BaseFormWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseFormWidget(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);

    LabeledTextField *dateField() const { return m_date; }
    LabeledTextField *colorField() const { return m_color; }
    LabeledDropdown *select() const { return m_select; }
    QColor currentColor() const { return m_currentColor; }
    void setCurrentColor(const QColor &color);

    AlertDialog *openDatePicker();
    AlertDialog *openColorPicker();

    // The colour code shown: the 32-bit ARGB value as eight upper-case hexadecimal digits.
    static QString colorCode(const QColor &color);
    // The named colours of the picker's Custom page.
    static QList<ColorNames::Swatch> customSwatches();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldPairs *m_pairs;
    LabeledTextField *m_date;
    LabeledTextField *m_color;
    LabeledDropdown *m_select;
    QColor m_currentColor;
};
