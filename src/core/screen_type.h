#pragma once

#include "core/breakpoints.h"

// How a content screen arranges itself, decided by the page width the frame leaves it.
enum class ScreenType { mobile, tablet, desktop };

constexpr ScreenType screenTypeOf(double pageWidth)
{
    if (pageWidth < Breakpoints::mobile)
        return ScreenType::mobile;
    if (pageWidth < Breakpoints::tablet)
        return ScreenType::tablet;
    return ScreenType::desktop;
}
