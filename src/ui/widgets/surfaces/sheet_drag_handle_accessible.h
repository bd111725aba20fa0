#pragma once

// What assistive technology sees of a SheetDragHandle: an interactive handle is a button named
// "Close sheet" that the press action clicks, as a tap does; a handle that only paints (a sheet
// drawn in place) is a picture without actions, which a reader passes over.
namespace SheetDragHandleAccessible {
// Registers the interface (once).
void install();
} // namespace SheetDragHandleAccessible
