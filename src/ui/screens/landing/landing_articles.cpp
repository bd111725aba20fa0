/*
 * Builds the articles section from the fixed kArticles table. articleCard turns each entry into a
 * header card whose LandingCardBody stacks a picture over a text column and a byline row. The
 * constructor puts the three cards into a RowOrColumnMultiChild that starts in the orientation
 * isWide() reports and follows every later wideChanged signal.
 */
#include "ui/screens/landing/landing_articles.h"

#include "ui/screens/landing/landing_card_body.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/responsive/row_or_column_multi_child.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

// One article's content; image names an asset, and the other fields are shown as written.
struct Article
{
    const char *image;
    const char *category;
    const char *title;
    const char *excerpt;
    const char *author;
};

constexpr Article kArticles[] = {
    {"photos/bloc_1", "Technology", "The Future of Artificial Intelligence",
     "Discover how AI is transforming industries and what the future holds for this cutting-edge "
     "technology.",
     "Mara Lindqvist"},
    {"photos/bloc_2", "Data Science", "Top Data Science Trends in 2025",
     "Get ahead in the data science field by learning about the latest trends, tools, and "
     "technologies that are reshaping the industry.",
     "Tobias Renner"},
    {"photos/bloc_3", "Business", "5 Key Tips for New Entrepreneurs",
     "Start your entrepreneurial journey with these 5 essential tips that will guide you through "
     "the first year of business.",
     "Ines Okafor"},
};

// The inner widgets are parented to body, and the card takes body over through setChild at the
// end.
QWidget *articleCard(const Article &a, QWidget *parent)
{
    auto *card = new HeaderCard(parent);
    auto *body = new LandingCardBody;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *picture = new AssetPicture(QString::fromLatin1(a.image), 200, body);
    picture->setCover(true);
    column->addWidget(picture);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(20, 20, 20, 20);
    texts->setSpacing(10);
    // The category is shown upper-cased, e.g. "Data Science" becomes "DATA SCIENCE", in the
    // primary colour.
    auto *category = new ThemedLabel(QString::fromLatin1(a.category).toUpper(),
                                     TextStyleRole::titleMedium, body);
    category->setColor([](const quillary::ThemeData &t) {
        return PaintUtil::scheme(t, quillary::SchemeColor::primary);
    });
    texts->addWidget(category);
    auto *title = new ThemedLabel(QString::fromLatin1(a.title), TextStyleRole::titleLarge, body);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *excerpt
        = new ThemedLabel(QString::fromLatin1(a.excerpt), TextStyleRole::bodyMedium, body);
    excerpt->setWordWrap(true);
    texts->addWidget(excerpt);
    // These extra 10 add to the layout's spacing of 10 and set the byline further from the
    // excerpt.
    texts->addSpacing(10);
    auto *byline = new QHBoxLayout;
    byline->setSpacing(10);
    // Every card shows the same avatar asset, held to 40 wide.
    auto *avatar = new AssetPicture(QStringLiteral("avatars/avatar-4"), 40, body);
    avatar->setFixedWidth(40);
    byline->addWidget(avatar);
    auto *who = new QVBoxLayout;
    auto *author = new ThemedLabel(QString::fromLatin1(a.author), TextStyleRole::titleSmall, body);
    // On a narrow card the name wraps and the link keeps its whole text.
    author->setWordWrap(true);
    who->addWidget(author);
    auto *date = new ThemedLabel(QStringLiteral("Jan 12, 2025"), TextStyleRole::bodySmall, body);
    // A fixed grey that does not follow the theme.
    date->setColor([](const quillary::ThemeData &) { return QColor(0xFF9E9E9E); });
    who->addWidget(date);
    // Stretch 1 gives the name column all the spare width, which pushes the button to the row's
    // end.
    byline->addLayout(who, 1);
    auto *more = new QPushButton(MaterialIcon::icon(QStringLiteral("arrow_forward")),
                                 QStringLiteral("Read more"), body);
    Material::setButtonKind(more, Material::ButtonKind::text);
    // Right-to-left direction puts the arrow icon after the text.
    more->setLayoutDirection(Qt::RightToLeft);
    more->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    byline->addWidget(more);
    texts->addLayout(byline);
    column->addLayout(texts);
    card->setChild(body);
    // As wide as its body asks, narrower where the window is.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return card;
}

} // namespace

LandingArticles::LandingArticles(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceDim), 40, 80, parent)
{
    column()->addWidget(heading(QStringLiteral("Explore Our Latest Articles and Updates"), this));
    column()->addSpacing(50);
    QList<QWidget *> cards;
    // Cards are built in table order, so they appear left to right, or top to bottom, as listed.
    for (const Article &a : kArticles)
        cards << articleCard(a, this);
    auto *row = new RowOrColumnMultiChild(cards, isWide(), this);
    row->setSpacing(30);
    column()->addWidget(row, 0, Qt::AlignHCenter);
    // Keeps the row-or-column choice in step with the section's wide state after construction.
    connect(this, &LandingSection::wideChanged, row, &RowOrColumnMultiChild::setRow);
}
