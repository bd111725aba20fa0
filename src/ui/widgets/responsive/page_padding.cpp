#include "ui/widgets/responsive/page_padding.h"

#include "core/breakpoints.h"

#include <QWidget>

namespace PagePadding {

// Maps a window width to its breakpoint padding, truncated to int; a null widget counts as width
// 0.
int forWindowWidth(double windowWidth)
{
    return int(Breakpoints::pagePadding(windowWidth));
}

int of(const QWidget *widget)
{
    return forWindowWidth(widget ? widget->window()->width() : 0);
}

} // namespace PagePadding
