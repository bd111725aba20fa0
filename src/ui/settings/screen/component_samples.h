#pragma once

// The component samples shown on the settings screen. The navigation and app bar sample
// families may not be part of the kit yet; without them their place stays empty.

class QWidget;

namespace ComponentSamples {
QWidget *drawer();
QWidget *navigationDrawer();
QWidget *appBars();
} // namespace ComponentSamples
