#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>

// Keeps a hidden widget tree out of palette changes: the tree's root takes its current palette
// as its own, so an application palette change stops at the root instead of resolving every
// widget below it again. Releasing the hold gives the root back its own palette (none, or the
// roles it had set itself) and the tree takes the palette in force, once.
class ThemePaletteHold
{
public:
    // Holds `root`'s palette until release() (or until the hold is destroyed).
    explicit ThemePaletteHold(QWidget *root);
    ~ThemePaletteHold();
    ThemePaletteHold(const ThemePaletteHold &) = delete;
    ThemePaletteHold &operator=(const ThemePaletteHold &) = delete;

    // Lets the tree follow the palette in force again; idempotent.
    void release();
    // Ends the hold without restoring anything (the tree is about to be destroyed).
    void abandon() { m_root.clear(); }

private:
    QPointer<QWidget> m_root;
    QPalette m_own; // the roles the root had set itself
    bool m_ownSet = false;
};
