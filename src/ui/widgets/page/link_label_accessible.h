#pragma once

// What assistive technology sees of a LinkLabel: a link named by its text (its accessible name
// when set) whose press action does what a click does.
namespace LinkLabelAccessible {
// Registers the interface (once).
void install();
} // namespace LinkLabelAccessible
