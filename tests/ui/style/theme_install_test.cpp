/*
 * Checks what installing a theme through Theme::setCurrent does: the application palette and font,
 * one change notice per different theme, announced system preference changes, relayout only when
 * sizes change, and the cross-fade that uncovers the new look. ThemeInstallTest puts
 * AnimationDriver on a manual clock, so a fade only moves when a test advances it by a set number
 * of milliseconds. Each test starts from the light theme installed without a transition, and
 * TearDown runs the clock past any fade before deleting deferred objects. The palette test runs
 * over light and dark and over both builder paths.
 */
#include "tests/ui/style/theme_fixture.h"
#include "tests/ui/test_support.h"
#include "ui/style/animation_driver.h"
#include "ui/style/system_color_scheme.h"
#include "ui/style/theme.h"
#include "ui/style/theme_cross_fade.h"
#include "ui/style/theme_notifier.h"
#include "ui/style/theme_palette.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using quillary::ThemeData;

namespace {

// The midpoint of the image; for 160×120 that is (80, 60).
QColor centrePixel(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Every channel must lie within the tolerance and alpha is ignored; the default of 2 absorbs
// rounding in grabbed pixels.
bool sameColor(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

class ThemeInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With the manual clock a fade only moves through advance(), so opacities can be checked
        // at exact times.
        AnimationDriver::instance().setManualClock(true);
        // The 200 ms length is what the fade tests time their advances against.
        Theme::setCrossFadeMs(200);
        // Starting from the light theme without a transition means no test begins with a fade or a
        // dark theme left over.
        Theme::setCurrent(settings.light(), Theme::Transition::None);
    }
    void TearDown() override
    {
        // 1000 ms is well past the 200 ms fade, so any fade ends before the clock returns to real
        // time; the deferred deletes then destroy objects scheduled with deleteLater before the
        // next test.
        AnimationDriver::instance().advance(1000);
        AnimationDriver::instance().setManualClock(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A shown, painted window that fills itself with the palette's Window colour.
    std::unique_ptr<QWidget> paintedWindow()
    {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(160, 120);
        window->show();
        // The window must be exposed before repaint and pump, or there would be no painted content
        // for a snapshot or a grab.
        EXPECT_TRUE(UiTest::waitUntil(
            [&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
        window->repaint();
        UiTest::pump(20);
        return window;
    }

    // Each test gets its own settings, so a set() lasts only for that test.
    ThemeFixture settings;
};

struct PaletteCase
{
    const char *name;
    bool dark;
    bool flex;
};

class ThemePaletteTest : public ThemeInstallTest, public ::testing::WithParamInterface<PaletteCase>
{
};

} // namespace

TEST_P(ThemePaletteTest, InstalledPaletteCarriesTheThemesColours)
{
    const PaletteCase c = GetParam();
    // Picks the builder path for this case before the theme is built.
    settings.set("useFlexColorScheme", c.flex ? "true" : "false");
    const ThemeData theme = settings.theme(c.dark);
    Theme::setCurrent(theme, Theme::Transition::None);
    // The probe is created after the install, so it checks that new widgets take the palette;
    // processEvents delivers pending palette events.
    QWidget probe;
    QCoreApplication::processEvents();

    const QPalette p = QApplication::palette();
    const auto &cs = theme.colorScheme;
    struct Role
    {
        QPalette::ColorRole role;
        QColor expected;
    };
    const Role roles[] = {
        {QPalette::Window, theme.scaffoldBackgroundColor},
        {QPalette::WindowText, cs.onSurface()},
        {QPalette::Base, cs.surface()},
        {QPalette::Text, cs.onSurface()},
        {QPalette::PlaceholderText, theme.hintColor},
        {QPalette::Button, cs.surfaceContainerLow()},
        {QPalette::Link, cs.primary()},
        {QPalette::ToolTipBase, theme.tooltipTheme.backgroundColor},
        {QPalette::ToolTipText, theme.tooltipTheme.textColor},
        {QPalette::HighlightedText, cs.onSurface()},
    };
    for (const Role &r : roles) {
        // The Active and Inactive groups must both carry the theme's colour, and so must a
        // widget's own palette.
        EXPECT_EQ(p.color(QPalette::Active, r.role), r.expected) << "role " << int(r.role);
        EXPECT_EQ(p.color(QPalette::Inactive, r.role), r.expected)
            << "inactive role " << int(r.role);
        EXPECT_EQ(probe.palette().color(r.role), r.expected) << "widget role " << int(r.role);
    }
    // The selection is the theme's selection colour laid over the surface: visible, opaque.
    EXPECT_EQ(p.color(QPalette::Highlight).alpha(), 255);
    EXPECT_NE(p.color(QPalette::Highlight), cs.surface().toQColor());
    // A dark theme gives a window lightness below 128 and a light one 128 or more.
    EXPECT_EQ(p.color(QPalette::Window).lightness() < 128, c.dark);
    // Disabled text and buttons must differ from their active colours.
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text),
              p.color(QPalette::Active, QPalette::Text));
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Button),
              p.color(QPalette::Active, QPalette::Button));
}

// The case's name becomes the test's name suffix, for example
// Modes/ThemePaletteTest.InstalledPaletteCarriesTheThemesColours/DarkPlain.
INSTANTIATE_TEST_SUITE_P(Modes, ThemePaletteTest,
                         ::testing::Values(PaletteCase {"LightEngine", false, true},
                                           PaletteCase {"DarkEngine", true, true},
                                           PaletteCase {"LightPlain", false, false},
                                           PaletteCase {"DarkPlain", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ThemeInstallTest, ApplicationFontFollowsTheAppFontSetting)
{
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    // With the app font on, the application uses Noto Sans at 14 px; turned off, it falls back to
    // the system's general font.
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Noto Sans"));
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 14);

    settings.set("useAppFont", "false");
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    EXPECT_EQ(QApplication::font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST_F(ThemeInstallTest, NotifiesOncePerDifferentTheme)
{
    int notified = 0;
    const auto connection
        = QObject::connect(Theme::notifier(), &ThemeNotifier::changed, [&] { ++notified; });
    const ThemeData dark = settings.dark();
    Theme::setCurrent(dark, Theme::Transition::None);
    // Installing an equal theme again emits nothing, so the count stays at 1.
    Theme::setCurrent(dark, Theme::Transition::None); // equal: nothing to do
    QObject::disconnect(connection);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(Theme::current() == dark);
}

TEST_F(ThemeInstallTest, CrossFadeUncoversTheNewLookWithin200Ms)
{
    auto window = paintedWindow();
    const QColor lightWindow = settings.light().scaffoldBackgroundColor;
    const ThemeData dark = settings.dark();

    // Without a transition argument the install fades, because a window is shown and the fade
    // length is 200 ms.
    Theme::setCurrent(dark);
    ThemeCrossFade *fade = ThemeCrossFade::runningOn(window.get());
    ASSERT_NE(fade, nullptr);
    // The fade starts fully opaque on a snapshot of the old light window.
    EXPECT_DOUBLE_EQ(fade->snapshotOpacity(), 1.0);
    EXPECT_TRUE(sameColor(centrePixel(fade->snapshot()), lightWindow));

    // Halfway, at 100 of 200 ms, the opacity only has to lie between 0.2 and 0.8, which leaves
    // room for easing.
    AnimationDriver::instance().advance(100);
    EXPECT_GT(fade->snapshotOpacity(), 0.2);
    EXPECT_LT(fade->snapshotOpacity(), 0.8);

    // 100 + 110 = 210 ms passes the 200 ms end, so the fade is gone, and processEvents lets the
    // window repaint in the dark colour.
    AnimationDriver::instance().advance(110);
    EXPECT_EQ(ThemeCrossFade::runningOn(window.get()), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sameColor(centrePixel(window->grab().toImage()), dark.scaffoldBackgroundColor))
        << centrePixel(window->grab().toImage()).name().toStdString() << " "
        << dark.scaffoldBackgroundColor.toQColor().name().toStdString();
}

TEST_F(ThemeInstallTest, BurstOfInstallsNeverQueuesFadesAndTheLatestWins)
{
    auto window = paintedWindow();
    const ThemeData light = settings.light();
    const ThemeData dark = settings.dark();
    // Scheme 1 gives a third theme, different from both light and dark.
    settings.set("schemeIndex", "1");
    const ThemeData last = settings.dark();

    Theme::setCurrent(dark);
    ThemeCrossFade *fade = ThemeCrossFade::runningOn(window.get());
    ASSERT_NE(fade, nullptr);
    AnimationDriver::instance().advance(50);
    const double before = fade->snapshotOpacity();
    // Twenty installs alternate dark and light while the fade is 50 ms in.
    for (int i = 0; i < 20; ++i)
        Theme::setCurrent(i % 2 ? light : dark);
    Theme::setCurrent(last);
    // Still the first fade, not restarted.
    EXPECT_EQ(ThemeCrossFade::runningOn(window.get()), fade);
    EXPECT_DOUBLE_EQ(fade->snapshotOpacity(), before);
    EXPECT_TRUE(Theme::current() == last);

    // 50 + 160 = 210 ms ends the fade on its first schedule; an inactive driver shows no second
    // fade was queued.
    AnimationDriver::instance().advance(160);
    EXPECT_EQ(ThemeCrossFade::runningOn(window.get()), nullptr);
    EXPECT_FALSE(AnimationDriver::instance().isActive());
    QCoreApplication::processEvents();
    EXPECT_TRUE(sameColor(centrePixel(window->grab().toImage()), last.scaffoldBackgroundColor));
}

TEST_F(ThemeInstallTest, NoFadeWithoutAVisibleWindowOrWhenTurnedOff)
{
    // A widget that was never shown gets no fade.
    QWidget hidden;
    hidden.resize(50, 50);
    Theme::setCurrent(settings.dark());
    EXPECT_EQ(ThemeCrossFade::runningOn(&hidden), nullptr);

    auto window = paintedWindow();
    // Transition::None installs without a fade, and so does a fade length of 0, which is set back
    // to 200 for later tests.
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    EXPECT_EQ(ThemeCrossFade::runningOn(window.get()), nullptr);
    Theme::setCrossFadeMs(0);
    Theme::setCurrent(settings.dark());
    EXPECT_EQ(ThemeCrossFade::runningOn(window.get()), nullptr);
    Theme::setCrossFadeMs(200);
}

TEST_F(ThemeInstallTest, SystemPreferenceChangesAreAnnounced)
{
    QList<bool> announced;
    const auto connection = QObject::connect(Theme::notifier(), &ThemeNotifier::systemSchemeChanged,
                                             [&](bool dark) { announced << dark; });
    SystemColorScheme &system = SystemColorScheme::instance();
    const bool was = system.prefersDark();
    // Toggling away and back gives two announcements; setting the same value a second time adds
    // none, so the list is {!was, was}.
    system.setPrefersDark(!was);
    EXPECT_EQ(Theme::systemPrefersDark(), !was);
    system.setPrefersDark(!was); // unchanged
    system.setPrefersDark(was);
    QObject::disconnect(connection);
    EXPECT_EQ(announced, (QList<bool> {!was, was}));
}

namespace {

// Counts the style changes it receives: the relayout signal of a theme install.
class StyleChangeCounter : public QWidget
{
public:
    // Counts the StyleChange events this widget receives.
    int styleChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++styleChanges;
        QWidget::changeEvent(event);
    }
};

} // namespace

TEST_F(ThemeInstallTest, ChangedSizeLaysWidgetsOutAgainAndAChangedColourDoesNot)
{
    StyleChangeCounter widget;
    // A new colour scheme alone sends no StyleChange, while a new chip padding sends at least one.
    settings.set("schemeIndex", "5");
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    EXPECT_EQ(widget.styleChanges, 0) << "colours only";

    settings.set("chipPaddingTop", "2");
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    EXPECT_GE(widget.styleChanges, 1) << "a chip padding";
}
