#pragma once

// How the icon of a top-level menu entry is drawn; the frame keeps one per top-level entry.
enum class ResponsiveMenuItemIconState { primary };
