/*
 * Builds the services section from the fixed kCapabilities table of eight entries. capabilityCard
 * turns each entry into a 200 × 300 header card with an icon, a title, a wrapped description and a
 * "Know more" button. The constructor places all the cards in a WrapLayout inside a container
 * capped at 1200 wide, so rows fill and wrap with the available width.
 */
#include "ui/screens/landing/landing_capabilities.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/page/header_card.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

struct Capability
{
    const char *icon;
    const char *title;
    const char *description;
};

constexpr Capability kCapabilities[] = {
    {"lightbulb", "Digital Strategy",
     "Crafting data-driven strategies to maximize online growth and brand engagement."},
    {"trending_up", "SEO Optimization",
     "Improve search engine rankings and increase website visibility through tailored SEO "
     "practices."},
    {"mail", "Email Marketing",
     "Connect with your audience and boost conversions through targeted email campaigns."},
    {"shopping_cart", "E-Commerce",
     "Launch and manage high-performing online stores with secure, scalable features."},
    {"photo_camera", "Content Creation",
     "Produce compelling visuals and copy to drive traffic and build brand identity."},
    {"security", "Security Audits",
     "Ensure your website and data are secure with comprehensive vulnerability assessments."},
    {"public", "Web Development",
     "Building fast, responsive, and scalable websites that meet your business needs."},
    {"headset_mic", "24/7 Support",
     "Our dedicated support team is always available to help you with any issues."},
};

QWidget *capabilityCard(const Capability &c, QWidget *parent)
{
    auto *card = new HeaderCard(parent);
    // The size is fixed, so the WrapLayout packs cards of one size and only the number per row
    // changes.
    card->setFixedSize(200, 300);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(0);
    auto *icon = new QLabel(body);
    // The icon is drawn once, as a 40-size outlined pixmap in the primary colour of the theme that
    // is current at construction.
    icon->setPixmap(
        MaterialIcon::pixmap(QString::fromLatin1(c.icon), 40,
                             PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary),
                             2.0, MaterialIcon::Variant::outlined));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *title = new ThemedLabel(QString::fromUtf8(c.title), TextStyleRole::titleMedium, body);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(10);
    auto *text = new ThemedLabel(QString::fromUtf8(c.description), TextStyleRole::bodyMedium, body);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(20);
    // The stretch takes the card's spare height, which keeps the button at the bottom however
    // short the description is.
    column->addStretch(1);
    auto *more = new QPushButton(MaterialIcon::icon(QStringLiteral("arrow_forward")),
                                 QStringLiteral("Know more"), body);
    Material::setButtonKind(more, Material::ButtonKind::text);
    more->setLayoutDirection(Qt::RightToLeft);
    column->addWidget(more, 0, Qt::AlignHCenter);
    card->setChild(body);
    return card;
}

} // namespace

LandingCapabilities::LandingCapabilities(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceDim), 40, 25, parent)
{
    auto *title = new ThemedLabel(QStringLiteral("Discover Our Core Services and Capabilities"),
                                  TextStyleRole::headlineMedium, this);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column()->addWidget(title);
    column()->addSpacing(50);
    auto *cards = new QWidget(this);
    // Expanding up to 1200 wide. With 16 between cards, a 1200-wide row holds five cards (5 × 200
    // + 4 × 16 = 1064), because six would need 1280.
    cards->setMaximumWidth(1200);
    cards->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *wrap = new WrapLayout(cards, 16, 16);
    // Rows narrower than the container are centred, for example the last three of eight cards when
    // five fit per row.
    wrap->setRowAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (const Capability &c : kCapabilities)
        wrap->addWidget(capabilityCard(c, cards));
    column()->addWidget(cards, 0, Qt::AlignHCenter);
}
