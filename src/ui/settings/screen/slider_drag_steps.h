#pragma once

class QWidget;
class ThemeSettingHistory;

// Makes each drag of a slider under `root` one undo step: the history's group opens when a
// slider is pressed and closes when it is released. Sliders are looked up once.
namespace SliderDragSteps {
void attach(QWidget *root, ThemeSettingHistory &history);
}
