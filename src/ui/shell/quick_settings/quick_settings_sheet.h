#pragma once

class ModalBottomSheet;
class ThemeController;
class QWidget;

// The quick settings sheet: BottomSheetSettings in a modal bottom sheet over the window of
// `anchor`. It closes by its handle, a tap outside it or the back action (Esc).
namespace QuickSettingsSheet {
ModalBottomSheet *open(QWidget *anchor, ThemeController &controller);
}
