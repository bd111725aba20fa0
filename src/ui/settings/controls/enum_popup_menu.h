#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

class ChoicePopup;
class ColorSchemeBox;

// The chooser of an AdaptiveResponse setting: a row titled "Adaptive response" with the chosen
// response's label (or "Default (Off)") and its icon in a swatch; the row opens a menu of the
// default and the eight responses. The default entry reports none.
class EnumPopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    using Value = std::optional<quillary::AdaptiveResponse>;

    explicit EnumPopupMenu(QWidget *parent = nullptr);

    void setValue(Value value);
    Value value() const
    {
        return m_value;
    }
    void setOnChanged(std::function<void(Value)> onChanged);
    // The subtitle shown instead of "Default (Off)" (none: that text).
    void setLabel(std::optional<QString> label);
    QString shownLabel() const;

    // Opens the menu (only while enabled); returns it or null.
    ChoicePopup *openMenu();

    // The icon of a response (the default entry's for none).
    static QString iconName(Value value);
    static QString defaultText();
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateView();
    void paintBox(ColorSchemeBox *box, bool chosen, bool enabled) const;

#ifndef Q_MOC_RUN
    Value m_value;
    std::function<void(Value)> m_onChanged;
    std::optional<QString> m_label;
#endif
    ColorSchemeBox *m_box;
};
