#pragma once

class CarouselView;

// What assistive technology sees of a CarouselView: a list (named by the view's accessible name)
// whose items are the carousel's items, each named by its text or its place in the row, off
// screen while scrolled out of view, pressed to bring it into view as a click on it does. While
// the view has the keyboard, the item in its largest slot is the focused one.
namespace CarouselViewAccessible {
// Registers the interface (once).
void install();
// Tells assistive technology that the focused item of `view` is now its current item (a focus
// event for that item), so that a reader says which item the keys moved to.
void currentItemChanged(CarouselView *view);
} // namespace CarouselViewAccessible
