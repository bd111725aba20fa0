#pragma once

#include <QWidget>

class QMenu;
class QPushButton;
class QShortcut;
class ThemeController;

// A row of theme tools: undo and redo of setting changes, export of the theme (in this
// program's layout or the scheme-builder layout, chosen from a menu) and import of a theme
// file. With `shortcuts`, Ctrl+Z and Ctrl+Shift+Z undo and redo while the row is shown.
class ThemeToolsBar : public QWidget
{
    Q_OBJECT

public:
    ThemeToolsBar(ThemeController &controller, bool shortcuts, QWidget *parent = nullptr);

    QPushButton *undoButton() const { return m_undo; }
    QPushButton *redoButton() const { return m_redo; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *importButton() const { return m_import; }
    QMenu *exportMenu() const { return m_exportMenu; }

private:
    void retranslate();
    void refreshHistory();

    ThemeController &m_controller;
    QPushButton *m_undo;
    QPushButton *m_redo;
    QPushButton *m_export;
    QPushButton *m_import;
    QMenu *m_exportMenu;
    QAction *m_exportOwn;
    QAction *m_exportBuilder;
};
