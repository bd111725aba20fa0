#pragma once

// What assistive technology sees of a ListTile: a row with a tap action is a button named by its
// title (the subtitle as description) that can be pressed; an inert row is a plain group. The
// states kept by AccessibleState (a row that expands: expandable, expanded or collapsed) show.
namespace ListTileAccessible {
// Registers the interface (once).
void install();
} // namespace ListTileAccessible
