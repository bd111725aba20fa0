#include "ui/style/theme_palette_hold.h"

ThemePaletteHold::ThemePaletteHold(QWidget *root)
    : m_root(root)
{
    if (!root)
        return;
    m_ownSet = root->testAttribute(Qt::WA_SetPalette);
    const QPalette current = root->palette();
    m_own = current;
    // Every role of every group set on the root itself: nothing is left to inherit.
    QPalette held;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            held.setBrush(g, r, current.brush(g, r));
        }
    }
    root->setPalette(held);
}

ThemePaletteHold::~ThemePaletteHold()
{
    release();
}

void ThemePaletteHold::release()
{
    if (!m_root)
        return;
    QWidget *root = m_root;
    m_root.clear();
    // A palette without roles set (QPalette()) lets the root inherit everything again.
    root->setPalette(m_ownSet ? m_own : QPalette());
}
