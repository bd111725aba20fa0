#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

class ChoicePopup;
class ColorSchemeBox;

// "Light AppBarStyle" / "Dark AppBarStyle": the app bar colour style, or the default (none).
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
    ChoicePopup *openMenu();

    static QString label(Value value);
    static QColor swatchColor(Value value);
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateView();

#ifndef Q_MOC_RUN
    Value m_value;
    std::function<void(Value)> m_onChanged;
#endif
    ColorSchemeBox *m_box;
};
