#pragma once

// What assistive technology sees of the menu panel's entries: each entry a tree item named by its
// label that can be pressed, selected while it is the panel's choice; a group an expandable tree
// item whose children, while shown, are tree items of their own.
namespace MenuEntryAccessible {
// Registers the interfaces (once).
void install();
} // namespace MenuEntryAccessible
