#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#include "theme/data/theme_data.h"
#endif

#include <QColor>

class ChoicePopup;
class ColorSchemeBox;

// "Light AppBarStyle" / "Dark AppBarStyle": the app bar colour style, or the default (none).
// Labels and swatches follow the theme in effect (light or dark, Material 3 or 2), whether the
// current mode blends its surfaces, and the colour scheme's own app bar colour for "Custom".
class AppBarStylePopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    using Value = std::optional<quillary::FlexAppBarStyle>;

    explicit AppBarStylePopupMenu(QWidget *parent = nullptr);

    void setValue(Value value);
    Value value() const
    {
        return m_value;
    }
    void setOnChanged(std::function<void(Value)> onChanged);
    // The scheme's app bar colour, shown for the custom style (none: tertiaryContainer).
    void setCustomColor(std::optional<QColor> color);
    std::optional<QColor> customColor() const
    {
        return m_customColor;
    }
    // Whether the blend level of the current mode is above 0.
    void setBlended(bool blended);
    bool blended() const
    {
        return m_blended;
    }
    ChoicePopup *openMenu();

    // The label and the swatch of a style (none: the default) in the theme in effect.
    QString label(Value value) const;
    QColor swatchColor(Value value) const;
    // The swatch shown at the row's end now.
    ColorSchemeBox *swatch() const
    {
        return m_box;
    }

    static QString label(Value value, bool light, bool material3, bool blended);
    static QColor swatchColor(Value value, const quillary::ThemeData &theme,
                              std::optional<QColor> customColor);
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateView();

#ifndef Q_MOC_RUN
    Value m_value;
    std::function<void(Value)> m_onChanged;
    std::optional<QColor> m_customColor;
#endif
    bool m_blended = false;
    ColorSchemeBox *m_box;
};
