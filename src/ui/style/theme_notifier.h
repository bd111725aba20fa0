#pragma once

#include <QObject>

// Announces theme installs. Widgets that keep something derived from the theme (icons, sizes)
// listen to changed(); everything else simply reads Theme::current() when it paints.
class ThemeNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A different theme was installed (Theme::setCurrent).
    void changed();
    // The platform's light/dark preference changed (what the "system" theme mode follows).
    void systemSchemeChanged(bool dark);
};
