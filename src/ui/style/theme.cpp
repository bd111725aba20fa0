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

ThemeData defaultTheme()
{
    DefaultsOnly service;
    ThemeController controller(service);
    controller.loadAll();
    return flexThemeLight(controller);
}

struct State
{
    ThemeData theme = defaultTheme();
    bool installed = false;
    int crossFadeMs = 200;
};

State &state()
{
    static State s;
    return s;
}

// What decides sizes and layout (colours never do); when it changes, widgets lay out again.
bool sameMetrics(const TextTheme &a, const TextTheme &b)
{
    for (int i = 0; i < kTextStyleRoleCount; ++i) {
        const TextStyle &x = a.styles[std::size_t(i)];
        const TextStyle &y = b.styles[std::size_t(i)];
        if (x.fontFamily != y.fontFamily || x.fontSize != y.fontSize || x.fontWeight != y.fontWeight
            || x.letterSpacing != y.letterSpacing || x.height != y.height)
            return false;
    }
    return true;
}

bool sameMetrics(const ButtonThemeData &a, const ButtonThemeData &b)
{
    return a.padding == b.padding && a.minWidth == b.minWidth && a.minHeight == b.minHeight
        && a.elevation == b.elevation;
}

bool layoutChanged(const ThemeData &a, const ThemeData &b)
{
    const InputDecorationThemeData &ia = a.inputDecorationTheme;
    const InputDecorationThemeData &ib = b.inputDecorationTheme;
    return a.visualDensity != b.visualDensity || a.materialTapTargetSize != b.materialTapTargetSize
        || a.useMaterial3 != b.useMaterial3 || a.fontFamily != b.fontFamily
        || !sameMetrics(a.textTheme, b.textTheme) || ia.contentPadding != ib.contentPadding
        || ia.dense != ib.dense || ia.borderType != ib.borderType
        || !sameMetrics(a.textButtonTheme, b.textButtonTheme)
        || !sameMetrics(a.filledButtonTheme, b.filledButtonTheme)
        || !sameMetrics(a.filledTonalButtonTheme, b.filledTonalButtonTheme)
        || !sameMetrics(a.elevatedButtonTheme, b.elevatedButtonTheme)
        || !sameMetrics(a.outlinedButtonTheme, b.outlinedButtonTheme)
        || a.toggleButtonsTheme.minWidth != b.toggleButtonsTheme.minWidth
        || a.toggleButtonsTheme.minHeight != b.toggleButtonsTheme.minHeight
        || a.chipTheme.padding != b.chipTheme.padding
        || a.chipTheme.fontSize != b.chipTheme.fontSize
        || a.chipTheme.iconSize != b.chipTheme.iconSize
        || a.sliderTheme.trackHeight != b.sliderTheme.trackHeight
        || a.menuTheme.padding != b.menuTheme.padding
        || a.menuTheme.elevation != b.menuTheme.elevation
        || a.popupMenuTheme.elevation != b.popupMenuTheme.elevation
        || a.floatingActionButtonTheme.size != b.floatingActionButtonTheme.size
        || a.listTileTheme.contentPadding != b.listTileTheme.contentPadding
        || a.listTileTheme.minVerticalPadding != b.listTileTheme.minVerticalPadding
        || a.listTileTheme.horizontalTitleGap != b.listTileTheme.horizontalTitleGap
        || a.tooltipTheme.padding != b.tooltipTheme.padding
        || a.tooltipTheme.fontSize != b.tooltipTheme.fontSize;
}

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
    if (transition == Transition::CrossFade && s.installed && s.crossFadeMs > 0) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (isFadeable(window))
                ThemeCrossFade::begin(window, s.crossFadeMs);
        }
    }
    const bool relayout = s.installed && layoutChanged(s.theme, theme);
    s.theme = theme;
    s.installed = true;

    const QPalette palette = ThemePalette::fromTheme(theme);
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
    state().crossFadeMs = qMax(0, ms);
}
