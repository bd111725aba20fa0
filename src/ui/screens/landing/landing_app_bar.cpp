/*
 * Builds the landing page's top bar as one horizontal row and keeps it in step with the theme and
 * the window width. The constructor creates every button once. refreshTheme repaints the icons in
 * the on-primary colour, and arrange shows or hides groups of buttons; both run once at the end of
 * construction and again on each theme change or window resize. Clicks go out as the anchorChosen
 * and menuRequested signals, or straight to the router and theme controller held by the service
 * locator.
 */
#include "ui/screens/landing/landing_app_bar.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/responsive/window_size_watcher.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using quillary::SchemeColor;

namespace {
// Every icon button shares a 24 × 24 icon size and an accessible name; its icon is set later by
// refreshTheme.
QToolButton *iconButton(const QString &accessibleName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAccessibleName(accessibleName);
    button->setIconSize(QSize(24, 24));
    return button;
}

QColor onPrimary()
{
    return PaintUtil::scheme(Theme::current(), SchemeColor::onPrimary);
}
} // namespace

LandingAppBar::LandingAppBar(const QStringList &anchors, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 16, 0);
    row->setSpacing(15);
    m_back = iconButton(QStringLiteral("Back"), this);
    // When no AppRouter is registered, a click has no effect.
    connect(m_back, &QToolButton::clicked, this, [] {
        if (serviceLocator.isRegistered<AppRouter>())
            serviceLocator.get<AppRouter>().push(DashboardRoute());
    });
    row->addWidget(m_back);
    auto *title
        = new ThemedLabel(QStringLiteral("Quillary"), quillary::TextStyleRole::titleLarge, this);
    title->setColor(
        [](const quillary::ThemeData &t) { return PaintUtil::scheme(t, SchemeColor::onPrimary); });
    row->addWidget(title);
    row->addStretch(1);
    // One button per anchor, in the given order; a click emits anchorChosen with that anchor's
    // text.
    for (const QString &anchor : anchors) {
        auto *link = new SolidButton(anchor, this);
        link->setColors({}, &onPrimary);
        link->setTextStyle(quillary::TextStyleRole::titleMedium);
        link->setPadding(12, 8);
        connect(link, &QPushButton::clicked, this, [this, anchor] { emit anchorChosen(anchor); });
        row->addWidget(link);
        m_links << link;
    }
    m_theme = iconButton(QStringLiteral("Theme mode"), this);
    Material::setIconButtonKind(m_theme, Material::IconButtonKind::outlined);
    connect(m_theme, &QToolButton::clicked, this, [] {
        if (!serviceLocator.isRegistered<ThemeController>())
            return;
        // Flips from the scheme in effect now: a dark scheme switches to light mode, and any other
        // switches to dark.
        const bool dark = Theme::current().colorScheme.isDark();
        serviceLocator.get<ThemeController>().setThemeMode(dark ? quillary::ThemeMode::light
                                                                : quillary::ThemeMode::dark);
    });
    row->addWidget(m_theme);
    m_signIn = new QPushButton(QStringLiteral("SignIn"), this);
    Material::setButtonKind(m_signIn, Material::ButtonKind::elevated);
    row->addWidget(m_signIn);
    m_menu = iconButton(QStringLiteral("Menu"), this);
    connect(m_menu, &QToolButton::clicked, this, &LandingAppBar::menuRequested);
    row->addWidget(m_menu);

    // refreshTheme sets icons on m_back, m_menu and m_theme, so it can only run after all three
    // exist.
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &LandingAppBar::refreshTheme);
    refreshTheme();
    auto *watcher = new WindowSizeWatcher(this);
    connect(watcher, &WindowSizeWatcher::windowResized, this, &LandingAppBar::arrange);
    // Applies the current window size at once; later sizes arrive through windowResized.
    arrange(watcher->windowSize());
}

QString LandingAppBar::themeIconName() const
{
    return Theme::current().colorScheme.isDark() ? QStringLiteral("light_mode")
                                                 : QStringLiteral("bedtime");
}

void LandingAppBar::refreshTheme()
{
    // Icons are tinted when they are created, so each theme change recreates them in the new
    // on-primary colour.
    const QColor on = onPrimary();
    m_back->setIcon(MaterialIcon::icon(QStringLiteral("keyboard_backspace"),
                                       MaterialIcon::Variant::filled, on));
    m_menu->setIcon(MaterialIcon::icon(QStringLiteral("menu"), MaterialIcon::Variant::filled, on));
    m_theme->setIcon(MaterialIcon::icon(themeIconName(), MaterialIcon::Variant::filled, on));
    update();
}

void LandingAppBar::arrange(QSize windowSize)
{
    // A window 1024 wide counts as wide: the links, toggle and sign-in button show and the menu
    // hides. At 1023 only the menu button shows.
    m_wide = windowSize.width() >= kWideWindow;
    for (QPushButton *link : std::as_const(m_links))
        link->setVisible(m_wide);
    m_theme->setVisible(m_wide);
    m_signIn->setVisible(m_wide);
    m_menu->setVisible(!m_wide);
}

void LandingAppBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour is read at every paint, so the update() after a theme change repaints the bar in
    // the new primary.
    const QColor primary = PaintUtil::scheme(Theme::current(), SchemeColor::primary);
    painter.fillRect(rect(), primary);
}
