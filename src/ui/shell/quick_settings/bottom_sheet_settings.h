#pragma once

#include <QWidget>

class QScrollArea;
class SettingBinder;
class ThemeController;
class ThemeModeSwitch;
class SwitchListTileReveal;
class QSlider;
class QLabel;
class QAbstractButton;

// The quick settings sheet's content, 400 high: a close handle over a list of the settings
// changed most often (scheme, Material 3, component themes, theme mode, primary/secondary swap,
// app bar style, opacity and elevation). Rows call the controller directly and follow it. Rows
// that the settings screen also has carry an "open in settings" button: it goes to the settings
// screen scrolled to that row, marked, and closes the sheet.
class BottomSheetSettings : public QWidget
{
    Q_OBJECT

public:
    explicit BottomSheetSettings(ThemeController &controller, QWidget *parent = nullptr);

    static constexpr int kHeight = 400;
    // The title on top of the sheet, which also names it.
    static QString title();

    QScrollArea *list() const { return m_list; }
    ThemeModeSwitch *themeModeSwitch() const { return m_modeSwitch; }
    SwitchListTileReveal *swapSwitch() const { return m_swap; }
    QSlider *elevationSlider() const { return m_elevation; }
    QLabel *elevationValue() const { return m_elevationValue; }
    // The row titled "Theme mode"; tapping it flips light and dark.
    QWidget *themeModeRow() const { return m_modeRow; }
    // The "open in settings" button of the row showing `rowName` on the settings screen
    // ("appBarStyle", "appBarElevation").
    QAbstractButton *openInSettingsButton(const QString &rowName) const;

signals:
    // The close handle was tapped.
    void closeRequested();

private:
    QWidget *themeModeListTile();
    QWidget *appBarElevationSlider();
    // A button named "Open <title> in settings" (in the interface language) that shows the
    // settings screen's row `rowName`.
    QAbstractButton *openInSettings(const QString &title, const QString &rowName);

    ThemeController &m_controller;
    SettingBinder *m_binder;
    QScrollArea *m_list;
    ThemeModeSwitch *m_modeSwitch = nullptr;
    QWidget *m_modeRow = nullptr;
    SwitchListTileReveal *m_swap = nullptr;
    QSlider *m_elevation = nullptr;
    QLabel *m_elevationValue = nullptr;
};
