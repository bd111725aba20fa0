/*
 * Turns each press-to-release of every slider found under root into one history group. Each slider
 * gets its own shared pressed flag, used by its press, release and destroyed handlers. A repeated
 * press cannot open a second group, and a release followed by destruction cannot close one twice.
 */
#include "ui/settings/screen/slider_drag_steps.h"

#include "theme/theme_setting_history.h"

#include <QAbstractSlider>
#include <QPointer>
#include <memory>

namespace SliderDragSteps {

void attach(QWidget *root, ThemeSettingHistory &history)
{
    // The QPointer turns null if the history object is destroyed, so every handler skips it from
    // then on.
    QPointer<ThemeSettingHistory> guard(&history);
    for (QAbstractSlider *slider : root->findChildren<QAbstractSlider *>()) {
        // A slider that goes away while pressed still closes its group.
        auto down = std::make_shared<bool>(false);
        const auto release = [guard, down] {
            if (guard && *down)
                guard->endGroup();
            *down = false;
        };
        QObject::connect(slider, &QAbstractSlider::sliderPressed, slider, [guard, down] {
            if (guard && !*down)
                guard->beginGroup();
            *down = true;
        });
        QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, release);
        QObject::connect(slider, &QObject::destroyed, guard.data(), release);
    }
}

} // namespace SliderDragSteps
