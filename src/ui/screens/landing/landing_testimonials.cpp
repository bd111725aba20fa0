/*
 * Builds the testimonials band: a heading, three cards from a constant table in a
 * RowOrColumnMultiChild that follows wideChanged, then a wrapping row of four client logos. Each
 * card stacks an 80-wide avatar, the bold name, a row of five star icons from starIcons and the
 * quoted text. The logos sit in a WrapLayout, so on a narrow window they can break onto new lines
 * instead of forcing a wider row.
 */
#include "ui/screens/landing/landing_testimonials.h"

#include "ui/screens/landing/landing_card_body.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/responsive/row_or_column_multi_child.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

// Plain pointers to string literals let the whole table be constexpr; they are turned into QString
// only when a card is built.
struct Testimonial
{
    const char *avatar;
    const char *name;
    int rating;
    const char *quote;
};

constexpr Testimonial kTestimonials[] = {
    {"avatars/avatar-1", "Lena Marsh", 5,
     "Absolutely love it! This gadget exceeded all my expectations. Sleek design and incredible "
     "performance!"},
    {"avatars/avatar-2", "Omar Haddad", 5,
     "Great value for money. The battery life is amazing, and it feels very sturdy. Would "
     "definitely recommend."},
    {"avatars/avatar-3", "Priya Nair", 5,
     "Top-notch customer service. The team helped me with my issue right away. Smooth experience "
     "from start to finish!"},
};

QWidget *testimonialCard(const Testimonial &t, QWidget *parent)
{
    auto *card = new HeaderCard(parent);
    auto *body = new LandingCardBody;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(0);
    auto *avatar = new AssetPicture(QString::fromLatin1(t.avatar), 80, body);
    avatar->setFixedWidth(80);
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *name = new ThemedLabel(QString::fromLatin1(t.name), TextStyleRole::titleMedium, body);
    name->setPixelSize(18);
    name->setWeight(QFont::Bold);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    column->addSpacing(10);
    // Stretches on both sides centre the stars within the card's width.
    auto *stars = new QHBoxLayout;
    stars->addStretch(1);
    // There are always five icons; the rating only decides how many of them are filled.
    for (const QString &icon : LandingTestimonials::starIcons(t.rating)) {
        auto *star = new QLabel(body);
        star->setPixmap(MaterialIcon::pixmap(icon, 20, QColor(0xFFFFC107), 2.0));
        stars->addWidget(star);
    }
    stars->addStretch(1);
    column->addLayout(stars);
    column->addSpacing(20);
    // The straight double quotes are added here, so the table holds each quote without them.
    auto *quote
        = new ThemedLabel(QLatin1Char('"') + QString::fromLatin1(t.quote) + QLatin1Char('"'),
                          TextStyleRole::bodySmall, body);
    quote->setAlignment(Qt::AlignCenter);
    quote->setWordWrap(true);
    column->addWidget(quote);
    card->setChild(body);
    // As wide as its body asks, narrower where the window is.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return card;
}

} // namespace

QStringList LandingTestimonials::starIcons(int rating)
{
    QStringList icons;
    // Fills from the left: a rating of 3 gives star, star, star, star_border, star_border. A
    // rating of 0 or less gives all outlines, and 5 or more gives all filled.
    for (int i = 0; i < 5; ++i)
        icons << (i < rating ? QStringLiteral("star") : QStringLiteral("star_border"));
    return icons;
}

LandingTestimonials::LandingTestimonials(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceBright), 40, 80, parent)
{
    column()->addWidget(heading(QStringLiteral("Real Feedback from Satisfied Clients"), this));
    column()->addSpacing(50);
    QList<QWidget *> cards;
    for (const Testimonial &t : kTestimonials)
        cards << testimonialCard(t, this);
    auto *row = new RowOrColumnMultiChild(cards, isWide(), this);
    row->setSpacing(30);
    column()->addWidget(row, 0, Qt::AlignHCenter);
    connect(this, &LandingSection::wideChanged, row, &RowOrColumnMultiChild::setRow);
    column()->addSpacing(50);
    auto *logos = new QWidget(this);
    auto *wrap = new WrapLayout(logos, 60, 20);
    // Each wrapped row of logos is centred both horizontally and vertically.
    wrap->setRowAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (int i = 0; i < 4; ++i) {
        // Only the first logo uses the first asset; the other three repeat the second.
        auto *logo = new AssetPicture(
            i == 0 ? QStringLiteral("logos/logo-1") : QStringLiteral("logos/logo-2"), 30, logos);
        // Every logo is fixed at 120 wide and 30 high, so the wrap layout works with items of
        // equal width.
        logo->setFixedWidth(120);
        wrap->addWidget(logo);
    }
    column()->addWidget(logos, 0, Qt::AlignHCenter);
}
