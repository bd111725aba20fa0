#pragma once

// What assistive technology sees of a FileDropZone: a button named by the zone's visible text,
// described by the names of the files chosen so far, whose press action opens the file picker as
// a click (or Space or Enter) does. Dropping stays for the pointer; the picker takes the same
// files.
namespace FileDropZoneAccessible {
// Registers the interface (once).
void install();
} // namespace FileDropZoneAccessible
