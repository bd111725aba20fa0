#pragma once

// Fixed geometry of the surface components (sheets, chips, badges, list tiles, snack bars), in
// logical pixels (durations in milliseconds), one group per component.
struct SurfaceMetrics
{
    struct BottomSheet
    {
        static constexpr int snapBackMs = 200;
    };

    struct MaterialBadge
    {
        static constexpr double dot = 6;
        static constexpr double height = 16;
    };

    struct MaterialChip
    {
        static constexpr double gap = 8; // between icon and label, label and delete icon
        static constexpr double lineHeight = 20.0 / 14.0;
    };

    struct MaterialListTile
    {
        static constexpr double iconSize = 24;
    };

    struct ModalBottomSheet
    {
        static constexpr double scrimOpacity = 0.32;
    };

    struct SheetDragHandle
    {
        static constexpr double closePillAlpha = 150.0 / 255.0;
    };

    struct SnackBar
    {
        static constexpr int shadowRoom = 8;
    };
};
