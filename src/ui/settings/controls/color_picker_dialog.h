#pragma once

#include "ui/settings/controls/color_names.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class AlertDialog;
class ConnectedButtons;
class QLineEdit;
class QStackedWidget;
class WrapLayout;

// The colour picker shown by ColorPickerInkWellDialog: tabs of Material primary colours,
// Material accent colours, the application's custom colours and a colour wheel ("Any"), the
// shades of the chosen colour, its code (copy and paste) and the recent colours (at most 9).
// Every colour picked is announced at once through colorPicked().
class ColorPickerDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxRecent = 9;
    enum class Page { primary, accent, custom, any };

    // What a picker shows besides the standard pages.
    struct Options
    {
        QString heading = QStringLiteral("Select Color");
        QString wheelLabel = QStringLiteral("Any");
        // The Custom page's colours; the application's named colours when empty.
        QList<ColorNames::Swatch> custom;
    };

    ColorPickerDialog(const QColor &color, const QList<QColor> &recent, bool dark,
                      QWidget *parent = nullptr);
    ColorPickerDialog(const QColor &color, const QList<QColor> &recent, bool dark,
                      const Options &options, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    QList<QColor> recentColors() const { return m_recent; }
    Page page() const { return m_page; }
    void showPage(Page page);

    // Picks a colour as a tap on a swatch would (adds it to the recent colours).
    void pick(const QColor &color);
    QLineEdit *codeField() const { return m_code; }

    // Opens the picker as a 450-wide in-window dialog with Cancel and OK (OK on the right).
    // `done` gets true when it closed with OK.
    static AlertDialog *open(QWidget *anchor, ColorPickerDialog *picker,
                             std::function<void(bool ok)> done);

signals:
    void colorPicked(const QColor &color);
    void recentColorsChanged(const QList<QColor> &colors);

private:
    void rebuildMain();
    void rebuildShades();
    void rebuildRecent();
    void select(const QColor &color, bool announce);

    QColor m_color;
    QList<QColor> m_recent;
    QList<ColorNames::Swatch> m_custom;
    Page m_page = Page::primary;
    int m_swatch = -1;
    ConnectedButtons *m_tabs;
    QWidget *m_mainArea;
    WrapLayout *m_main;
    class ThemedLabel *m_shadeHeading;
    QWidget *m_shadeArea;
    WrapLayout *m_shades;
    class HueWheel *m_wheel;
    QLineEdit *m_code;
    QWidget *m_recentArea;
    WrapLayout *m_recentRow;
};
