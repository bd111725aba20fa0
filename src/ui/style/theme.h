#pragma once

#include "theme/data/theme_data.h"

class ThemeNotifier;

// The installed theme. Widgets read Theme::current() at paint time and keep no colour across a
// theme change; the application root installs a new theme on every settings change.
class Theme
{
public:
    enum class Transition {
        CrossFade, // visible windows fade from a snapshot of their old look
        None,
    };

    // The installed theme; before the first install, the light theme of the default settings.
    static const quillary::ThemeData &current();

    // Installs `theme`: the current value, the application palette and fonts, the tooltip look,
    // a relayout when sizes changed, a repaint, and changed(). A burst of installs costs one
    // repaint per frame and never queues fades: the latest theme is what the next frame shows.
    static void setCurrent(const quillary::ThemeData &theme,
                           Transition transition = Transition::CrossFade);

    // Whether the platform prefers a dark look (desktop portal or registry; else the platform
    // palette). Changes are announced by ThemeNotifier::systemSchemeChanged.
    static bool systemPrefersDark();

    static ThemeNotifier *notifier();

    // Length of the cross-fade in milliseconds (200; 0 turns it off).
    static int crossFadeMs();
    static void setCrossFadeMs(int ms);
};
