#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

class ChoicePopup;
class ColorSchemeBox;

// "Scaffold blend base": the colour the scaffold background is blended from. The menu offers
// the default and the nine base colours, each with a swatch of the colour it resolves to.
class ScaffoldBasePopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    using Value = std::optional<quillary::FlexScaffoldBaseColor>;

    explicit ScaffoldBasePopupMenu(QWidget *parent = nullptr);

    void setValue(Value value);
    Value value() const
    {
        return m_value;
    }
    void setOnChanged(std::function<void(Value)> onChanged);

    QString defaultText() const;
    QString shownValue() const;
    ChoicePopup *openMenu();

    static QString label(quillary::FlexScaffoldBaseColor base, bool dark);
    // The colour a base resolves to in the installed scheme.
    static QColor resolve(quillary::FlexScaffoldBaseColor base);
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
