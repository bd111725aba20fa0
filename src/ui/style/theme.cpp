/*
 * Keeps the single installed theme in a function-local State and pushes it into Qt. setCurrent
 * compares the new theme with the installed one and may start cross-fades over visible top-level
 * windows while they still show the old look. It then replaces the stored theme, the application
 * palette and font and the tooltip look, sends a style change to every widget when sizes differ,
 * repaints visible windows and emits the notifier's changed(). Before any install, current()
 * returns the light theme built from default settings only. The notifier is created once and
 * forwards SystemColorScheme's changed signal as systemSchemeChanged.
 */
#include "ui/style/theme.h"

#include "theme/data/theme_builders.h"
#include "theme/theme_controller.h"
#include "theme/theme_service.h"
#include "ui/style/system_color_scheme.h"
#include "ui/style/theme_cross_fade.h"
#include "ui/style/theme_notifier.h"
#include "ui/style/theme_palette.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

using namespace quillary;

namespace {

// A settings service that knows only the defaults, for the theme in force before the first install.
class DefaultsOnly : public ThemeService
{
public:
    void init() override { }
    using ThemeService::load;
    SettingValue load(const QString &, const SettingValue &defaultValue,
                      const SettingType &) override
    {
        return defaultValue;
    }
    void save(const QString &, const SettingValue &) override { }
};

// Runs a ThemeController over a service whose load always returns the default it is given and
// whose save discards, so no stored setting reaches the result.
ThemeData defaultTheme()
{
    DefaultsOnly service;
    ThemeController controller(service);
    controller.loadAll();
    return flexThemeLight(controller);
}

struct State
{
    // Built on the first call to state(), through its function-local static.
    ThemeData theme = defaultTheme();
    // Stays false until the first setCurrent; while false, the equality early return, the
    // cross-fade and the relayout are all skipped, so the first install always applies palette and
    // font.
    bool installed = false;
    int crossFadeMs = 200;
};

State &state()
{
    static State s;
    return s;
}

// Sends StyleChange synchronously to every widget so layouts and size hints are worked out again
// for the new sizes.
void relayoutAll()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &change);
    }
}

bool isFadeable(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    // Popups, tooltips, splash screens and widgets kept off screen are not faded.
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
        && !w->testAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

const ThemeData &Theme::current()
{
    return state().theme;
}

void Theme::setCurrent(const ThemeData &theme, Transition transition)
{
    State &s = state();
    SystemColorScheme::instance(); // reads the platform palette before ours replaces it
    if (s.installed && theme == s.theme)
        return;
    // Fades start before the palette changes, so their snapshots hold the old look.
    if (transition == Transition::CrossFade && s.installed && s.crossFadeMs > 0) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (isFadeable(window))
                ThemeCrossFade::begin(window, s.crossFadeMs);
        }
    }
    // Worked out before s.theme is overwritten, since it compares the old theme with the new one.
    const bool relayout = s.installed && !sameSizes(s.theme, theme);
    s.theme = theme;
    s.installed = true;

    const QPalette palette = ThemePalette::fromTheme(theme);
    // Skipped when equal, so an install that changes only sizes or fonts does not push an
    // unchanged palette through every widget.
    if (!(QApplication::palette() == palette))
        QApplication::setPalette(palette);
    const QFont font = ThemePalette::applicationFont(theme);
    if (!(QApplication::font() == font))
        QApplication::setFont(font);
    QToolTip::setPalette(palette);
    QToolTip::setFont(ThemePalette::toolTipFont(theme));

    if (relayout)
        relayoutAll();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
    emit notifier()->changed();
}

bool Theme::systemPrefersDark()
{
    return SystemColorScheme::instance().prefersDark();
}

ThemeNotifier *Theme::notifier()
{
    static ThemeNotifier *n = [] {
        auto *created = new ThemeNotifier();
        QObject::connect(&SystemColorScheme::instance(), &SystemColorScheme::changed, created,
                         &ThemeNotifier::systemSchemeChanged);
        return created;
    }();
    return n;
}

int Theme::crossFadeMs()
{
    return state().crossFadeMs;
}

void Theme::setCrossFadeMs(int ms)
{
    // Negative values become 0, which the check in setCurrent treats as no fade.
    state().crossFadeMs = qMax(0, ms);
}
