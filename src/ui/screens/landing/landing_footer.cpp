#include "ui/screens/landing/landing_footer.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QBoxLayout>

using quillary::TextStyleRole;

namespace {

QColor darkPrimary()
{
    return PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary).darker(140);
}

ThemedLabel *white(const QString &text, qreal opacity, QWidget *parent, int pixelSize = 0,
                   bool bold = false)
{
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, parent);
    label->setColor([opacity](const quillary::ThemeData &) {
        return PaintUtil::withAlpha(Qt::white, opacity);
    });
    if (pixelSize > 0)
        label->setPixelSize(pixelSize);
    if (bold)
        label->setWeight(QFont::Bold);
    label->setWordWrap(true);
    return label;
}

QWidget *links(const QString &heading, const QStringList &entries, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(white(heading, 1.0, box, 18, true));
    column->addSpacing(15);
    for (const QString &entry : entries) {
        auto *label = white(entry, 0.7, box);
        label->setContentsMargins(0, 5, 0, 5);
        column->addWidget(label);
    }
    column->addStretch(1);
    return box;
}

} // namespace

LandingFooter::LandingFooter(QWidget *parent)
    : LandingSection(darkPrimary, 40, 60, parent)
{
    auto *info = new QWidget(this);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    auto *logo = new AssetPicture(QStringLiteral("logo/app_logo"), 40, info);
    logo->setFixedWidth(40);
    infoColumn->addWidget(logo);
    infoColumn->addSpacing(20);
    infoColumn->addWidget(
        white(QStringLiteral(
                  "Corvello is the top-selling admin dashboard template on Stallbay, known for "
                  "its sleek design, flexibility, and powerful features. Build modern web "
                  "applications with ease using the best in class!"),
              0.7, info));
    infoColumn->addStretch(1);

    auto *linkRow = new QBoxLayout(isWide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    linkRow->setSpacing(20);
    linkRow->addWidget(links(
        QStringLiteral("Company"),
        {QStringLiteral("Our Story"), QStringLiteral("Leadership Team"), QStringLiteral("Careers")},
        this));
    linkRow->addWidget(links(QStringLiteral("Community"),
                             {QStringLiteral("Community Forum"), QStringLiteral("Events & Meetups"),
                              QStringLiteral("Ambassadors")},
                             this));
    linkRow->addWidget(links(QStringLiteral("Admin"),
                             {QStringLiteral("Dashboard"), QStringLiteral("User Management"),
                              QStringLiteral("Roles & Permissions")},
                             this));

    auto *top = new QBoxLayout(isWide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    top->setSpacing(40);
    top->addWidget(info, 2);
    top->addLayout(linkRow, 3);
    column()->addLayout(top);
    connect(this, &LandingSection::wideChanged, this, [top, linkRow](bool wide) {
        top->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        linkRow->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    });
}
