#pragma once

#include "ui/settings/controls/list_tile.h"

class ThemeController;

// "Set to actual platform": the row and its "Actual" button end the platform preview.
class BackToActualPlatform : public ListTile
{
    Q_OBJECT

public:
    explicit BackToActualPlatform(ThemeController &controller, QWidget *parent = nullptr);
};
