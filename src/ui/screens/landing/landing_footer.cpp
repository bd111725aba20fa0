#include "ui/screens/landing/landing_footer.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using quillary::TextStyleRole;

namespace {

// Fits the Background signature, a callable that returns a colour, so the footer colour is looked
// up from the current theme at every paint rather than fixed once.
QColor darkPrimary()
{
    return LandingSection::primaryDark();
}

// Makes a wrapped body label whose colour is white at `opacity` in any theme, since the lambda
// ignores the theme data. A pixelSize of 0 or less keeps the style's size, and bold only changes
// the weight.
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

// Builds a link column: the heading in full white, 18 px and bold, then 15 px of space, then each
// entry in 70 % white with 5 px above and below. The trailing stretch keeps columns of unequal
// length aligned at the top. An empty list leaves only the heading.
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

// A round white icon on a translucent white disc.
QLabel *roundIcon(const QString &name, QWidget *parent)
{
    // The pixmap is twice the logical size with a device pixel ratio of 2, so painting uses
    // logical 40×40 coordinates and the result stays sharp on high-density screens.
    constexpr int kSize = 40;
    QPixmap pixmap(2 * kSize, 2 * kSize);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaintUtil::withAlpha(Qt::white, 0.1));
    painter.drawEllipse(QRectF(0, 0, kSize, kSize));
    // The glyph is 20 wide and inset by 10 on every side, so it sits centred in the 40-wide disc.
    MaterialIcon::paint(painter, QRectF(10, 10, 20, 20), name, Qt::white);
    painter.end();
    auto *icon = new QLabel(parent);
    icon->setPixmap(pixmap);
    icon->setFixedSize(kSize, kSize);
    return icon;
}

// A thin line of white at 24 % across the middle of a 60-high band.
class FooterDivider : public QWidget
{
public:
    explicit FooterDivider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(60);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The 1-high rect starts half a pixel above the middle, so at the fixed height of 60 it
        // covers 29.5 to 30.5 and is centred on y = 30.
        painter.fillRect(QRectF(0, height() / 2.0 - 0.5, width(), 1),
                         PaintUtil::withAlpha(Qt::white, 0.24));
    }
};

QWidget *bottomRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(white(QStringLiteral("\u00A9 2025 Quillary. All rights reserved."), 0.7, row),
                      1);
    layout->addWidget(white(QStringLiteral("Made with"), 0.7, row));
    auto *heart = new QLabel(row);
    heart->setPixmap(MaterialIcon::pixmap(QStringLiteral("favorite"), 16, QColor(0xFFF44336), 2.0));
    layout->addWidget(heart);
    layout->addWidget(white(QStringLiteral("by"), 0.7, row));
    // The maker's name looks like a link and goes nowhere.
    auto *maker = new QPushButton(QStringLiteral("the Quillary team"), row);
    maker->setFlat(true);
    maker->setCursor(Qt::PointingHandCursor);
    // Alpha 179 is about 70 % of 255, which matches the 0.7 opacity of the labels beside it. The
    // style sheet removes the frame and padding so the button reads as underlined text.
    maker->setStyleSheet(QStringLiteral("QPushButton{color:rgba(255,255,255,179);border:none;"
                                        "padding:0;text-decoration:underline;}"));
    layout->addWidget(maker);
    return row;
}

} // namespace

LandingFooter::LandingFooter(QWidget *parent)
    : LandingSection(darkPrimary, 40, 60, parent)
{
    auto *info = new QWidget(this);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    auto *logo = new AssetPicture(QStringLiteral("logo/app_logo"), 40, info);
    // The width is fixed to the same 40 as the height, so the logo does not stretch across the
    // column.
    logo->setFixedWidth(40);
    infoColumn->addWidget(logo);
    infoColumn->addSpacing(20);
    infoColumn->addWidget(
        white(QStringLiteral(
                  "Corvello is the top-selling admin dashboard template on Stallbay, known for "
                  "its sleek design, flexibility, and powerful features. Build modern web "
                  "applications with ease using the best in class!"),
              0.7, info));
    infoColumn->addSpacing(20);
    auto *icons = new QHBoxLayout;
    icons->setSpacing(10);
    // Each name is a Latin-1 literal converted to QString and drawn by roundIcon; the stretch
    // after the icons packs them to the left.
    for (const char *icon : {"facebook", "g_mobiledata", "apple", "ac_unit"})
        icons->addWidget(roundIcon(QString::fromLatin1(icon), info));
    icons->addStretch(1);
    infoColumn->addLayout(icons);
    infoColumn->addStretch(1);

    // The starting direction comes from the width known at construction; the connection at the end
    // keeps it up to date.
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
    // Stretch factors 2 and 3 give the info column two fifths and the links three fifths of a wide
    // row.
    top->addWidget(info, 2);
    top->addLayout(linkRow, 3);
    column()->addLayout(top);
    column()->addWidget(new FooterDivider(this));
    column()->addWidget(bottomRow(this));
    // The section itself is the connection's context, so the lambda is disconnected along with the
    // section that holds both captured layouts.
    connect(this, &LandingSection::wideChanged, this, [top, linkRow](bool wide) {
        top->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        linkRow->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    });
}
