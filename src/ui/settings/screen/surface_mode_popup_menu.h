#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

class ChoicePopup;
class ColorSchemeBox;

// "Surface colors blend mode": the row describes the current surface mode and shows its icon in
// a primary box; its menu offers the nine modes (two-line text and the mode's identifier) and
// reports the chosen index. LightSurfaceModePopupMenu and DarkSurfaceModePopupMenu are this row
// bound to the light or the dark setting by the settings screen.
class SurfaceModePopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
    static constexpr int kModeCount = 9;

    explicit SurfaceModePopupMenu(QWidget *parent = nullptr);

    void setIndex(int index);
    int index() const { return m_index; }
    void setOnChanged(std::function<void(int)> onChanged);

    ChoicePopup *openMenu();

#ifndef Q_MOC_RUN
    static QString menuText(quillary::FlexSurfaceMode mode);
    static QString description(quillary::FlexSurfaceMode mode);
    static QString iconName(quillary::FlexSurfaceMode mode);
#endif

private:
    void updateView();

    int m_index = 0;
    std::function<void(int)> m_onChanged;
    ColorSchemeBox *m_box;
};
