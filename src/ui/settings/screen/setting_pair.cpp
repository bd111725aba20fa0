/*
 * Puts two setting rows in one box layout. The rows are stacked while the pair is narrow and side
 * by side once its width passes the two-column breakpoint. resizeEvent decides the arrangement
 * from the new width. arrange() flips the layout direction only on an actual change, and then
 * re-pads both rows. The rows may be ListTileReveal widgets or widgets with one as a direct child.
 * The first row gets start padding and the second end padding, both chosen by the current split.
 */
#include "ui/settings/screen/setting_pair.h"

#include "core/breakpoints.h"
#include "theme/data/theme_values.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/style/theme.h"

#include <QBoxLayout>
#include <QResizeEvent>

using namespace quillary;

namespace {
// Looks only one level down; if no row is found this returns null and that side's padding is left
// alone.
ListTileReveal *revealRow(QWidget *w)
{
    if (auto *row = qobject_cast<ListTileReveal *>(w))
        return row;
    // A row wrapped by another view (the colour picker's tap area).
    return w->findChild<ListTileReveal *>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

// Each row gets stretch 1 and AlignTop, so side-by-side rows share the width equally and keep
// their own heights.
SettingPair::SettingPair(QWidget *first, QWidget *second, QWidget *parent)
    : QWidget(parent)
    , m_first(first)
    , m_second(second)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(first, 1, Qt::AlignTop);
    m_layout->addWidget(second, 1, Qt::AlignTop);
    // Pads the rows for the starting arrangement before any resize has happened.
    applyPadding();
}

void SettingPair::arrange(bool split)
{
    // Returning early on no change avoids resetting the direction and padding on every resize.
    if (split == m_split)
        return;
    m_split = split;
    m_layout->setDirection(split ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    applyPadding();
}

void SettingPair::applyPadding()
{
    const ThemeData &theme = Theme::current();
    if (ListTileReveal *a = revealRow(m_first))
        a->setContentPadding(ThemeValues::tilePaddingStart(theme, m_split));
    if (ListTileReveal *b = revealRow(m_second))
        b->setContentPadding(ThemeValues::tilePaddingEnd(theme, m_split));
}

void SettingPair::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The split is decided from the pair's own width, not the window's, using the two-column test
    // against kBreakpoint.
    arrange(Breakpoints::isTwoColumn(event->size().width(), kBreakpoint));
}
