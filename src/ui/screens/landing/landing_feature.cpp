/*
 * Builds one feature section from a Content entry: a rounded picture and a text column with a
 * title, a description, a filled button and a wrapping row of figures. features() supplies three
 * such entries. The constructor builds both halves once, and arrange places them in m_row, a
 * QBoxLayout inside the section's column. arrange runs once during construction and again on every
 * wideChanged, taking both widgets out and adding them back in the order and direction the new
 * state needs.
 */
#include "ui/screens/landing/landing_feature.h"

#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/page/asset_picture.h"

#include <QBoxLayout>
#include <QPushButton>

using quillary::TextStyleRole;

// Each entry gives the picture asset, title, description, button text and three value/label
// figures, in that order.
QList<LandingFeature::Content> LandingFeature::features()
{
    return {
        {QStringLiteral("photos/crypto1"),
         QStringLiteral("Connecting conversations across the world"),
         QStringLiteral("Fast, secure, and intuitive—our chat platform empowers teams and "
                        "communities to communicate effortlessly, no matter the distance. "
                        "Experience seamless messaging with built-in privacy features and "
                        "unmatched reliability."),
         QStringLiteral("Check Chat App"),
         {{QStringLiteral("99.20%"), QStringLiteral("User satisfaction")},
          {QStringLiteral("7.40x"), QStringLiteral("Monthly user growth")},
          {QStringLiteral("1,200+"), QStringLiteral("Messages sent per second")}}},
        {QStringLiteral("photos/crypto2"),
         QStringLiteral("Manage your files seamlessly from anywhere"),
         QStringLiteral("A powerful, secure, and intuitive file manager built to simplify how "
                        "individuals and teams store, share, and organize files. Access files "
                        "instantly, collaborate in real-time, and enjoy peace of mind with "
                        "encrypted storage."),
         QStringLiteral("Explore File Manager"),
         {{QStringLiteral("99.50%"), QStringLiteral("File recovery success rate")},
          {QStringLiteral("3.20x"), QStringLiteral("Faster upload speed")},
          {QStringLiteral("1,500+"), QStringLiteral("Files organized per minute")}}},
        {QStringLiteral("photos/crypto3"),
         QStringLiteral("Manage your connections with ease"),
         QStringLiteral("Our smart contacts app keeps all your relationships organized, "
                        "accessible, and in sync across devices—at home or on the go. "
                        "Effortlessly import, categorize, and interact with contacts through a "
                        "clean, privacy-focused interface."),
         QStringLiteral("Check Contacts App"),
         {{QStringLiteral("97.50%"), QStringLiteral("Sync reliability")},
          {QStringLiteral("4.20x"), QStringLiteral("Faster contact search")},
          {QStringLiteral("250,000+"), QStringLiteral("Contacts managed daily")}}},
    };
}

LandingFeature::LandingFeature(const Content &content, Background background, bool pictureSecond,
                               QWidget *parent)
    : LandingSection(std::move(background), 40, 80, parent)
    , m_pictureSecond(pictureSecond)
{
    // Margins of 30 on every side inset the picture, and its corners are rounded at 12.
    auto *picture = new AssetPicture(content.picture, 320, this);
    picture->setContentsMargins(30, 30, 30, 30);
    picture->setCover(true);
    picture->setCornerRadius(12);
    m_picture = picture;

    m_texts = new QWidget(this);
    auto *texts = new QVBoxLayout(m_texts);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    auto *title = new ThemedLabel(content.title, TextStyleRole::displaySmall, m_texts);
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addSpacing(20);
    auto *description = new ThemedLabel(content.description, TextStyleRole::bodyLarge, m_texts);
    description->setWordWrap(true);
    texts->addWidget(description);
    texts->addSpacing(30);
    auto *button = new QPushButton(content.button, m_texts);
    Material::setButtonKind(button, Material::ButtonKind::filled);
    // AlignLeading keeps the button at its own width at the start of the line.
    texts->addWidget(button, 0, Qt::AlignLeading);
    texts->addSpacing(40);
    // The three figures share a row where it holds them and wrap (centred) where it does not.
    auto *statBox = new QWidget(m_texts);
    auto *stats = new WrapLayout(statBox, 40, 20);
    stats->setRowAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // One cell per figure: the value at 32 in bold and the secondary colour, over its centred,
    // wrapping label.
    for (const Stat &stat : content.stats) {
        auto *cellBox = new QWidget(statBox);
        auto *cell = new QVBoxLayout(cellBox);
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(5);
        auto *value = new ThemedLabel(stat.value, TextStyleRole::headlineLarge, m_texts);
        value->setPixelSize(32);
        value->setWeight(QFont::Bold);
        value->setColor([](const quillary::ThemeData &t) {
            return PaintUtil::scheme(t, quillary::SchemeColor::secondary);
        });
        cell->addWidget(value, 0, Qt::AlignHCenter);
        auto *label = new ThemedLabel(stat.label, TextStyleRole::bodyMedium, m_texts);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        cell->addWidget(label);
        stats->addWidget(cellBox);
    }
    texts->addWidget(statBox);

    // Created empty; arrange fills it, so it must exist before the arrange(isWide()) call below.
    m_row = new QBoxLayout(QBoxLayout::TopToBottom);
    column()->addLayout(m_row);
    arrange(isWide());
    connect(this, &LandingSection::wideChanged, this, &LandingFeature::arrange);
}

void LandingFeature::arrange(bool wide)
{
    // Both widgets are taken out first so the two adds below set a fresh order. On the first call
    // the layout holds neither widget, and removing them has no effect.
    m_row->removeWidget(m_picture);
    m_row->removeWidget(m_texts);
    m_row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_row->setSpacing(wide ? 50 : 40);
    // The picture goes second only when the section is wide and m_pictureSecond is set; a narrow
    // layout always puts the picture on top. For example, wide with pictureSecond gives texts on
    // the left and the picture on the right.
    const bool second = wide && m_pictureSecond;
    // Stretch 1 on both widgets gives each half an equal share of the spare space.
    m_row->addWidget(second ? m_texts : m_picture, 1);
    m_row->addWidget(second ? m_picture : m_texts, 1);
}
