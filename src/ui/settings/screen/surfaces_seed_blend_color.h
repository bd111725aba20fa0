#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class ColorPickerInkWellDialog;
class ColorSchemeBox;
class ListTileReveal;
class QToolButton;
class SettingBinder;

// "Neutrals seed, surfaces blend and SurfaceTint color" for the theme mode in effect
// (SurfacesSeedBlendColorLight / SurfacesSeedBlendColorDark): opens the colour picker, follows
// it live, and puts the tint back to what it was when the picker is cancelled.
class SurfacesSeedBlendColor : public QWidget
{
    Q_OBJECT

public:
    explicit SurfacesSeedBlendColor(SettingBinder &binder, QWidget *parent = nullptr);

    ColorPickerInkWellDialog *inkWell() const { return m_inkWell; }
    ListTileReveal *row() const { return m_row; }
    QToolButton *resetButton() const { return m_reset; }

    // "Default primary " (when no tint is set) + "#RRGGBB" + names.
    static QString subtitleFor(const QColor &shown, bool isSet);

private:
    std::optional<QColor> tint(bool dark) const;
    void setTint(bool dark, std::optional<QColor> color);

    SettingBinder &m_binder;
    ListTileReveal *m_row;
    QToolButton *m_reset;
    ColorSchemeBox *m_box;
    ColorPickerInkWellDialog *m_inkWell;
    // The tint when the picker opened, and for which mode.
    std::optional<QColor> m_before;
    bool m_beforeDark = false;
};
