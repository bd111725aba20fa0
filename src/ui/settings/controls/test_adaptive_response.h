#pragma once

#include "ui/settings/controls/list_tile_expand.h"

class IsWebListTile;
class PlatformPopupMenu;
class ThemeController;

// "Test the adaptive response": under the expandable row, the platform mock, the web mock and
// the way back to the actual platform, all acting on the controller's preview.
class TestAdaptiveResponse : public ListTileExpand
{
    Q_OBJECT

public:
    explicit TestAdaptiveResponse(ThemeController &controller, QWidget *parent = nullptr);

    PlatformPopupMenu *platformMenu() const { return m_platform; }
    IsWebListTile *isWebTile() const { return m_isWeb; }

private:
    PlatformPopupMenu *m_platform;
    IsWebListTile *m_isWeb;
};
