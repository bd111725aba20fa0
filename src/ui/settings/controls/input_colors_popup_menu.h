#pragma once

#include <QWidget>

class ChoicePopup;
class ListTile;
class ThemeController;
class TileText;

// The colour scheme chooser: the row shows the current scheme's name, description and a preview
// of the theme's main colours; its menu lists every scheme of the application with a preview
// and sets the controller's scheme index.
class InputColorsPopupMenu : public QWidget
{
    Q_OBJECT

public:
    explicit InputColorsPopupMenu(ThemeController &controller, QWidget *parent = nullptr);

    // The scheme index shown: the controller's, or 0 when it is beyond the list.
    int shownIndex() const;
    QString shownName() const;
    ChoicePopup *openMenu();
    // The corner radius of the preview swatches.
    double previewRadius() const;

private:
    void updateView();

    ThemeController &m_controller;
    ListTile *m_tile;
    TileText *m_name;
    TileText *m_description;
};
