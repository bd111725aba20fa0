/*
 * Builds the contact section. information stacks a heading over three icon entries, and form wraps
 * four outlined text fields and a send button in a header card. The constructor lays the two side
 * by side or stacked in one QBoxLayout. That layout's direction and spacing are chosen from
 * isWide() at construction and changed in place on each wideChanged, so the widgets are never
 * rebuilt.
 */
#include "ui/screens/landing/landing_contact.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using quillary::TextStyleRole;

namespace {

QWidget *entry(const QString &icon, const QString &label, const QString &value, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    // 15 above and below each entry, and 20 between its icon and its texts.
    layout->setContentsMargins(0, 15, 0, 15);
    layout->setSpacing(20);
    auto *glyph = new QLabel(row);
    glyph->setPixmap(MaterialIcon::pixmap(
        icon, 30, PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary), 2.0));
    // Top alignment keeps the icon level with the entry's title instead of centred on both lines.
    layout->addWidget(glyph, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new ThemedLabel(label, TextStyleRole::titleMedium, row);
    title->setPixelSize(18);
    title->setWeight(QFont::Bold);
    texts->addWidget(title);
    texts->addWidget(new ThemedLabel(value, TextStyleRole::bodyMedium, row));
    layout->addLayout(texts, 1);
    return row;
}

QWidget *information(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(LandingSection::heading(QStringLiteral("Get in Touch with Our Team"), box));
    column->addSpacing(30);
    column->addWidget(entry(QStringLiteral("phone"), QStringLiteral("Contact Numbers"),
                            QStringLiteral("+1 (555) 014-2280"), box));
    column->addWidget(entry(QStringLiteral("email"), QStringLiteral("Email"),
                            QStringLiteral("hello@quillary.example"), box));
    column->addWidget(entry(QStringLiteral("location_on"), QStringLiteral("Address"),
                            QStringLiteral("18 Harbour Lane, Port Elm"), box));
    // The stretch keeps the entries at the top when the column is taller than its content.
    column->addStretch(1);
    return box;
}

QWidget *form(QWidget *parent)
{
    auto *card = new HeaderCard(parent);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(20);
    // The fields appear top to bottom in this order.
    for (const char *label : {"Full Name", "Email Address", "Subject", "Message"}) {
        auto *field = new TextField(body);
        field->setLabelText(QString::fromLatin1(label));
        field->setBorder(TextField::Border::outline);
        column->addWidget(field);
    }
    column->addSpacing(10);
    auto *send = new QPushButton(QStringLiteral("Send Message"), body);
    Material::setButtonKind(send, Material::ButtonKind::filled);
    column->addWidget(send);
    card->setChild(body);
    return card;
}

} // namespace

LandingContact::LandingContact(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceBright), 40, 80, parent)
{
    auto *row = new QBoxLayout(isWide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row->setSpacing(isWide() ? 50 : 40);
    // Side by side, stretches 2 and 3 give about two fifths of the spare width to the details and
    // three fifths to the form. Top alignment keeps the details at their own height instead of
    // stretching them to the form's height.
    row->addWidget(information(this), 2, Qt::AlignTop);
    row->addWidget(form(this), 3);
    column()->addLayout(row);
    // Applies the same direction and spacing rule as at construction, on the same layout.
    connect(this, &LandingSection::wideChanged, this, [row](bool wide) {
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        row->setSpacing(wide ? 50 : 40);
    });
}
