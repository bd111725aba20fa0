/*
 * Builds the opening band on the theme's surface colour with a background pattern: a centred
 * column of the customer line, the headline, the introduction, a "Contact Us" button in the dark
 * primary and a rounded picture of the dashboard. The picture's width rule follows wideChanged
 * through the `fit` lambda. Its asset follows the theme: refreshScreenshot runs once at the end of
 * construction and again on every theme change, and picks the dark or light image.
 */
#include "ui/screens/landing/landing_hero.h"

#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

LandingHero::LandingHero(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surface), 40, 40, parent)
{
    setPattern(QStringLiteral("patterns/user-bg"));
    auto *customers = new ThemedLabel(QStringLiteral("Trusted by 50k+ happy customers"),
                                      TextStyleRole::bodyLarge, this);
    customers->setPixelSize(16);
    customers->setWeight(QFont::Bold);
    // A fixed grey in every theme, because the theme data is ignored.
    customers->setColor([](const quillary::ThemeData &) { return QColor(0xFF9E9E9E); });
    customers->setAlignment(Qt::AlignCenter);
    column()->addWidget(customers);
    column()->addSpacing(20);

    auto *headline = new ThemedLabel(
        QStringLiteral("Most powerful & developer friendly dashboard\n – Trusted by Thousands"),
        TextStyleRole::displayLarge, this);
    headline->setAlignment(Qt::AlignCenter);
    headline->setWordWrap(true);
    column()->addWidget(headline);
    column()->addSpacing(30);

    auto *intro = new ThemedLabel(
        QStringLiteral("Build powerful, modern web applications with our top-rated Admin "
                       "Dashboard Template. Designed for performance, flexibility, and\nease of "
                       "customization, it’s the perfect solution for startups, agencies, and "
                       "enterprise teams."),
        TextStyleRole::bodyLarge, this);
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    column()->addWidget(intro);
    column()->addSpacing(40);

    auto *contact = new SolidButton(QStringLiteral("Contact Us"), this);
    // The background callable reads the darkened primary each time it is used, so the button
    // follows theme changes; the text stays white.
    contact->setColors(&LandingSection::primaryDark, [] { return QColor(Qt::white); });
    contact->setPadding(40, 20);
    column()->addWidget(contact, 0, Qt::AlignHCenter);
    column()->addSpacing(60);

    // Starts with the light asset so the picture has a name; refreshScreenshot at the end of the
    // constructor replaces it with the image for the current theme.
    m_screenshot = new AssetPicture(screenshotFor(false), 400, this);
    m_screenshot->setMaximumWidth(1000);
    m_screenshot->setCover(true);
    m_screenshot->setCornerRadius(12);
    column()->addWidget(m_screenshot, 0, Qt::AlignHCenter);
    // When wide, the picture is exactly 600 wide with a fixed policy. When narrow, it expands up
    // to 1000. Either way this overrides the 1000 maximum set just above.
    auto fit = [this](bool wide) {
        m_screenshot->setMinimumWidth(wide ? 600 : 0);
        m_screenshot->setMaximumWidth(wide ? 600 : 1000);
        m_screenshot->setSizePolicy(wide ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                    QSizePolicy::Fixed);
    };
    // Applied once now because wideChanged fires only when the state changes, not at start.
    fit(isWide());
    connect(this, &LandingSection::wideChanged, this, fit);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &LandingHero::refreshScreenshot);
    refreshScreenshot();
}

QString LandingHero::screenshotFor(bool dark)
{
    // The only two image names the hero uses; `dark` alone chooses between them.
    return dark ? QStringLiteral("images/landing/screenshot_dark")
                : QStringLiteral("images/landing/screenshot_light");
}

QString LandingHero::screenshotName() const
{
    return m_screenshot->name();
}

void LandingHero::refreshScreenshot()
{
    // Reads the mode from the current theme's colour scheme on each call, so it gives the right
    // image as long as it runs after the theme changes, which the notifier connection ensures.
    m_screenshot->setName(screenshotFor(Theme::current().colorScheme.isDark()));
}
