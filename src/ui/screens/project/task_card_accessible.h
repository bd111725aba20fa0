#pragma once

// What assistive technology sees of a TaskCard: a list item named by the task's title and
// described by the card, with an action for each move the card can make from where it lies
// (to the previous or next column, up or down), each bound to its shortcut.
namespace TaskCardAccessible {
// Registers the interface (once).
void install();
} // namespace TaskCardAccessible
