/*
 * Builds each band of the portfolio page as a parentless widget that the caller takes over, laying
 * out its children for a narrow or a wide window according to the flag it is given. Most bands
 * start from band(), which supplies a column with 24-pixel side margins, and several open with
 * addTitle(). pair() turns the same content into a row on wide windows and a stack on narrow ones.
 * Texts are looked up through tr() at build time, so a new language only appears once the bands
 * are built again. Each grid places item i at row i / perRow, column i % perRow.
 */
#include "ui/screens/portfolio/portfolio_sections.h"

#include "ui/screens/portfolio/client_mark.h"
#include "ui/screens/portfolio/portfolio_style.h"
#include "ui/screens/portfolio/portfolio_title.h"
#include "ui/screens/portfolio/skill_card.h"
#include "ui/screens/portfolio/timeline_entry.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/page/gradient_text.h"
#include "ui/widgets/single_page/snapping_carousel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using PortfolioStyle::darkButton;
using PortfolioStyle::text;
using PortfolioStyle::tr;

namespace PortfolioSections {

namespace {

// Returns a new parentless band and hands back its column through the out-parameter. The column
// has no top or bottom margin, so the space between bands is left to whatever container stacks
// them.
QWidget *band(QVBoxLayout **column)
{
    auto *section = new QWidget;
    *column = new QVBoxLayout(section);
    (*column)->setContentsMargins(24, 0, 24, 0);
    (*column)->setSpacing(0);
    return section;
}

// A null subtitle skips the subtitle and its 10-pixel gap. The 40-pixel gap before the band's
// content is always added.
void addTitle(QVBoxLayout *column, const char *first, const char *second, const char *subtitle)
{
    column->addWidget(new PortfolioTitle(tr(first), tr(second)));
    if (subtitle) {
        column->addSpacing(10);
        auto *label = text(tr(subtitle), nullptr, 0.7, 16);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addSpacing(40);
}

// Half the size is used for both the icon glyph and the corner radius. With the default 40, that
// gives a 20-pixel icon in a full circle.
QLabel *roundIcon(const QString &name, const QColor &background, int size = 40)
{
    auto *icon = new QLabel;
    icon->setFixedSize(size, size);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcon::pixmap(name, size / 2, Qt::white, 2.0));
    // HexArgb keeps the alpha channel, so a translucent background such as white(0.1) stays
    // translucent in the style sheet.
    icon->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                            .arg(background.name(QColor::HexArgb))
                            .arg(size / 2));
    return icon;
}

// The newsletter field's end: a round badge in the darker primary with a white send icon.
QIcon sendBadge()
{
    constexpr int kSize = 36;
    // The pixmap has twice the pixels at a device pixel ratio of 2, so it paints crisply at 36
    // logical pixels while all drawing below uses logical coordinates.
    QPixmap pixmap(2 * kSize, 2 * kSize);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PortfolioStyle::primaryDark());
    painter.drawEllipse(QRectF(0, 0, kSize, kSize));
    // The glyph is half the badge, 18 pixels, centred at an offset of (36 - 18) / 2 = 9 on each
    // axis.
    const int glyph = kSize / 2;
    painter.drawPixmap(QRect((kSize - glyph) / 2, (kSize - glyph) / 2, glyph, glyph),
                       MaterialIcon::pixmap(QStringLiteral("send"), glyph, Qt::white, 2.0));
    return QIcon(pixmap);
}

// A box of the darker primary with 10-pixel corners.
class DarkBox : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PortfolioStyle::primaryDark());
        // The 10-pixel corner radius is absolute, so the corners keep their size however tall the
        // box grows.
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

// The offer box under the contact details: title, subtitle, three promises and "Get Started".
QWidget *customProject()
{
    auto *box = new DarkBox;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    column->addWidget(text(tr("customProjectTitle"), box, 1.0, 18, true));
    column->addSpacing(10);
    column->addWidget(text(tr("customProjectSubtitle"), box, 0.7));
    column->addSpacing(15);
    // One row per promise: a check icon, then its text, which takes all the remaining width
    // through stretch 1.
    for (const char *key : {"checkProfessional", "checkFast", "checkSupport"}) {
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        auto *check = new QLabel(box);
        // White at 70 %: the darker primary of the box itself would hide the icon.
        check->setPixmap(MaterialIcon::pixmap(QStringLiteral("check_circle"), 18,
                                              PortfolioStyle::white(0.7), 2.0));
        line->addWidget(check);
        line->addWidget(text(tr(key), box, 0.7), 1);
        column->addLayout(line);
    }
    column->addSpacing(20);
    auto *start = new QPushButton(MaterialIcon::icon(QStringLiteral("arrow_forward")),
                                  tr("getStarted"), box);
    // The button kind is set here, but its text and icon order are decided by the layout direction
    // below.
    Material::setButtonKind(start, Material::ButtonKind::elevated);
    // The arrow after the text.
    start->setLayoutDirection(box->layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight
                                                                        : Qt::RightToLeft);
    // AlignLeading pins the button to the start edge of the box instead of stretching it across.
    column->addWidget(start, 0, Qt::AlignLeading);
    return box;
}

// Wide windows get a left-to-right row and narrow ones a top-to-bottom stack. The caller owns the
// returned layout and must add it somewhere.
QBoxLayout *pair(bool wide, int spacing)
{
    auto *layout = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QWidget *hero(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    // Wide: text on the left and picture on the right, each with stretch 1, so they take equal
    // halves. Narrow: the picture goes below the text.
    auto *row = pair(wide, 40);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *greeting = new GradientText(tr("heroGreeting"), quillary::TextStyleRole::headlineSmall);
    texts->addWidget(greeting);
    texts->addSpacing(10);
    // Both title keys are joined into the second part, and the first part is left empty.
    auto *title = new PortfolioTitle(QString(), tr("heroTitle1") + tr("heroTitle2"));
    title->setPixelSize(50);
    title->setAlignment(Qt::AlignLeading);
    texts->addWidget(title);
    texts->addSpacing(20);
    texts->addWidget(text(tr("heroSubtitle"), nullptr, 0.7, 16));
    texts->addSpacing(30);
    // The button and the three icons in a row; on a narrow window the icons go below the button,
    // where the row would not fit.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(20);
    actions->addWidget(darkButton(tr("downloadCv")));
    // On a wide window the icons share the actions row after the button. On a narrow one they get
    // their own row, added below once the actions row is in place.
    auto *icons = wide ? actions : new QHBoxLayout;
    icons->setSpacing(20);
    for (const char *icon : {"facebook", "link", "ac_unit"})
        icons->addWidget(roundIcon(QString::fromLatin1(icon), PortfolioStyle::white(0.1)));
    // The stretch pushes the button, and on wide windows the icons too, to the leading edge.
    actions->addStretch(1);
    texts->addLayout(actions);
    if (!wide) {
        // The narrow icon row needs its own stretch, because the one in actions does not reach it.
        icons->addStretch(1);
        texts->addSpacing(20);
        texts->addLayout(icons);
    }
    row->addLayout(texts, 1);
    auto *picture = new AssetPicture(QStringLiteral("avatars/avatar-1"), 360);
    picture->setCover(true);
    picture->setCornerRadius(12);
    row->addWidget(picture, 1);
    column->addLayout(row);
    return section;
}

QWidget *stats(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    // The numbers are fixed strings that are not translated; only the captions under them go
    // through tr().
    const std::pair<const char *, const char *> items[] = {{"14", "statsYears"},
                                                           {"50", "statsProjects"},
                                                           {"250", "statsClients"},
                                                           {"10", "statsAwards"}};
    // With 4 cards, wide windows give one row of four. Narrow windows give two rows, for example
    // card 3 lands at row 1, column 1.
    const int perRow = wide ? 4 : 2;
    for (int i = 0; i < 4; ++i) {
        QWidget *card = PortfolioStyle::card(nullptr);
        auto *inner = new QVBoxLayout(card);
        inner->setContentsMargins(20, 20, 20, 20);
        auto *number = new GradientText(QString::fromLatin1(items[i].first),
                                        quillary::TextStyleRole::displayMedium);
        inner->addWidget(number, 0, Qt::AlignHCenter);
        auto *label = text(tr(items[i].second), card, 0.7);
        label->setAlignment(Qt::AlignCenter);
        inner->addWidget(label);
        grid->addWidget(card, i / perRow, i % perRow);
    }
    column->addLayout(grid);
    return section;
}

QWidget *services()
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    addTitle(column, "servicesTitle1", "servicesTitle2", "servicesSubtitle");
    for (int i = 1; i <= 4; ++i) {
        QWidget *card = PortfolioStyle::card(nullptr);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(20, 20, 20, 20);
        row->setSpacing(20);
        // Builds the numbers "01" to "04", drawn at 30 % white so they sit behind the card's
        // title.
        row->addWidget(text(QStringLiteral("0%1").arg(i), card, 0.3, 24, true));
        auto *texts = new QVBoxLayout;
        // Keys are built from the loop number, for example i = 2 gives "service2Title" and
        // "service2Desc".
        const QByteArray title = "service" + QByteArray::number(i) + "Title";
        const QByteArray desc = "service" + QByteArray::number(i) + "Desc";
        texts->addWidget(text(tr(title.constData()), card, 1.0, 20, true));
        texts->addWidget(text(tr(desc.constData()), card, 0.7));
        row->addLayout(texts, 1);
        row->addWidget(roundIcon(QStringLiteral("arrow_forward"), PortfolioStyle::primaryDark()));
        column->addWidget(card);
        column->addSpacing(20);
    }
    return section;
}

QWidget *works(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    column->addWidget(new PortfolioTitle(tr("worksTitle1"), tr("worksTitle2")));
    column->addSpacing(20);
    auto *chipBox = new QWidget;
    // WrapLayout takes the two gaps of 10 and moves chips to a new row when they do not fit the
    // width.
    auto *chips = new WrapLayout(chipBox, 10, 10);
    chips->setRowAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QList<QPushButton *> group;
    for (const char *key : {"worksFilterAll", "worksFilterApps", "worksFilterBranding",
                            "worksFilterContent", "worksFilterUiUx"}) {
        auto *chip = new QPushButton(tr(key));
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("worksFilter"));
        Material::setButtonKind(chip, Material::ButtonKind::filledTonal);
        chips->addWidget(chip);
        group << chip;
    }
    // The filter shows "All" whatever is tapped.
    for (QPushButton *chip : group)
        QObject::connect(chip, &QPushButton::clicked, chip, [group] {
            for (int i = 0; i < group.size(); ++i)
                group[i]->setChecked(i == 0);
        });
    // "All" starts checked, matching the state every click restores.
    group[0]->setChecked(true);
    column->addWidget(chipBox);
    column->addSpacing(40);
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    const char *pictures[] = {"photos/jacket1",   "photos/jacket2",   "photos/jacket3",
                              "avatars/avatar-2", "avatars/avatar-3", "avatars/avatar-4"};
    // Wide windows show the six pictures as two rows of three; narrow windows show one column of
    // six.
    const int perRow = wide ? 3 : 1;
    for (int i = 0; i < 6; ++i) {
        auto *picture = new AssetPicture(QString::fromLatin1(pictures[i]), 220);
        picture->setCover(true);
        picture->setCornerRadius(12);
        grid->addWidget(picture, i / perRow, i % perRow);
    }
    column->addLayout(grid);
    return section;
}

QWidget *resume(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    auto *row = pair(wide, 40);
    // The periods are fixed strings that are not translated. Row side and column i - 1 go with the
    // keys built below.
    const char *periods[2][4] = {{"2022 - Present", "2021 - 2022", "2020 - 2021", "2018 - 2020"},
                                 {"2020 - 2023", "2016 - 2020", "2012 - 2015", "2010 - 2011"}};
    const char *titles[2][2]
        = {{"experienceTitle1", "experienceTitle2"}, {"educationTitle1", "educationTitle2"}};
    for (int side = 0; side < 2; ++side) {
        auto *entries = new QVBoxLayout;
        entries->setSpacing(0);
        entries->addWidget(new PortfolioTitle(tr(titles[side][0]), tr(titles[side][1])));
        entries->addSpacing(40);
        for (int i = 1; i <= 4; ++i) {
            // Keys are built as a prefix plus a suffix, for example side 1, i = 3 gives
            // "edu3Title" and "edu3University".
            const QByteArray prefix = (side == 0 ? "exp" : "edu") + QByteArray::number(i);
            const QByteArray place = prefix + (side == 0 ? "Company" : "University");
            entries->addWidget(new TimelineEntry(QString::fromLatin1(periods[side][i - 1]),
                                                 tr((prefix + "Title").constData()),
                                                 tr(place.constData())));
        }
        // When the two columns sit side by side, the stretch keeps the shorter column's entries at
        // the top.
        entries->addStretch(1);
        row->addLayout(entries, 1);
    }
    column->addLayout(row);
    return section;
}

QStringList skillKeys()
{
    return {QStringLiteral("skillFigma"), QStringLiteral("skillSketch"),
            QStringLiteral("skillWordPress"), QStringLiteral("skillReact"),
            QStringLiteral("skillJavaScript")};
}

QList<qreal> skillFractions()
{
    // The fractions are read by index alongside skillKeys(), so the two lists must keep the same
    // length and order.
    return {0.92, 0.80, 0.99, 0.89, 0.93};
}

QWidget *skills(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    addTitle(column, "skillsTitle1", "skillsTitle2", "skillsSubtitle");
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    const QStringList keys = skillKeys();
    const QList<qreal> fractions = skillFractions();
    // With five skills, wide windows give one row. Narrow windows give three rows, and the last
    // row holds only skill 4, at row 2, column 0.
    const int perRow = wide ? 5 : 2;
    for (int i = 0; i < keys.size(); ++i) {
        // The key is stored as a QString, so it is turned back into Latin-1 bytes for tr().
        auto *card = new SkillCard(tr(keys[i].toLatin1().constData()), fractions[i]);
        card->setWide(wide);
        grid->addWidget(card, i / perRow, i % perRow);
    }
    column->addLayout(grid);
    return section;
}

QWidget *stories(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    addTitle(column, "storiesTitle1", "storiesTitle2", "storiesSubtitle");
    auto *carousel = new SnappingCarousel;
    carousel->setFixedHeight(250);
    // The viewport fraction depends on the window width: 0.3 on wide windows and 0.9 on narrow
    // ones.
    carousel->setViewportFraction(wide ? 0.3 : 0.9);
    carousel->setSpacing(10);
    for (int i = 1; i <= 3; ++i) {
        QWidget *page = PortfolioStyle::card(nullptr);
        auto *inner = new QVBoxLayout(page);
        inner->setContentsMargins(20, 20, 20, 20);
        // An opening double quotation mark, drawn large in the darker primary as the card's
        // decoration.
        auto *mark = new QLabel(QStringLiteral("\u201C"));
        QFont f = mark->font();
        f.setPixelSize(48);
        mark->setFont(f);
        QPalette p = mark->palette();
        p.setColor(QPalette::WindowText, PortfolioStyle::primaryDark());
        mark->setPalette(p);
        inner->addWidget(mark);
        const QByteArray key = "testimonial" + QByteArray::number(i);
        auto *quote = text(tr((key + "Quote").constData()), page, 0.9);
        QFont italic = quote->font();
        italic.setItalic(true);
        quote->setFont(italic);
        // Stretch 1 gives the quote all the spare height of the fixed 250-pixel card, which keeps
        // the person row at the bottom.
        inner->addWidget(quote, 1);
        auto *person = new QHBoxLayout;
        // Testimonial i uses the avatar numbered i + 1, so pages 1 to 3 show avatars 2 to 4.
        auto *avatar = new AssetPicture(QStringLiteral("avatars/avatar-%1").arg(i + 1), 40);
        avatar->setFixedWidth(40);
        person->addWidget(avatar);
        auto *who = new QVBoxLayout;
        who->addWidget(text(tr((key + "Name").constData()), page, 1.0, 0, true));
        auto *role = text(tr((key + "Title").constData()), page, 0.7, 12);
        // Word wrap, which text() turns on, is switched off again so the role stays on one line
        // next to the avatar.
        role->setWordWrap(false);
        who->addWidget(role);
        person->addLayout(who, 1);
        inner->addLayout(person);
        carousel->addPage(page);
    }
    column->addWidget(carousel);
    return section;
}

QWidget *trusted()
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    addTitle(column, "trustedTitle1", "trustedTitle2", "trustedSubtitle");
    auto *marks = new QWidget(section);
    auto *wrap = new WrapLayout(marks, 40, 40);
    wrap->setRowAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // One mark is added for each shape value from 0 up to kShapeCount - 1, converted from the loop
    // index to the Shape enum.
    for (int i = 0; i < ClientMark::kShapeCount; ++i)
        wrap->addWidget(new ClientMark(ClientMark::Shape(i), marks));
    column->addWidget(marks, 0, Qt::AlignHCenter);
    return section;
}

QWidget *contact(bool wide)
{
    QVBoxLayout *column;
    QWidget *section = band(&column);
    addTitle(column, "contactTitle1", "contactTitle2", "contactSubtitle");
    QWidget *card = PortfolioStyle::card(nullptr);
    // Wide windows put the form and the contact details side by side with stretches 2 and 1, so
    // the form gets two thirds of the width. Narrow windows put the details below the form.
    auto *row = pair(wide, 40);
    row->setContentsMargins(24, 24, 24, 24);
    card->setLayout(row);
    auto *form = new QVBoxLayout;
    form->setSpacing(20);
    // Each field is created with the card as its parent and is filled, with a translated hint and
    // no label of its own.
    auto field = [card](const char *key) {
        auto *field = new TextField(card);
        field->setHintText(tr(key));
        field->setFilled(true);
        // Two fields share a row even on a narrow window.
        field->setMinimumWidth(80);
        return field;
    };
    // First and last name side by side, then e-mail and phone, then the full-width fields.
    for (const auto &[first, second] :
         {std::pair {"formFirstName", "formLastName"}, std::pair {"formEmail", "formPhone"}}) {
        auto *names = new QHBoxLayout;
        names->setSpacing(20);
        names->addWidget(field(first), 1);
        names->addWidget(field(second), 1);
        form->addLayout(names);
    }
    // A plain field with a drop-down arrow at its end; nothing drops down.
    TextField *option = field("formOption");
    option->setSuffixIcon(MaterialIcon::icon(QStringLiteral("arrow_drop_down"),
                                             MaterialIcon::Variant::filled, Qt::white));
    form->addWidget(option);
    form->addWidget(field("formMessage"));
    form->addWidget(darkButton(tr("formSend")), 0, Qt::AlignLeft);
    row->addLayout(form, 2);
    auto *info = new QVBoxLayout;
    info->setSpacing(20);
    const std::pair<const char *, const char *> entries[] = {{"phone", "contactInfoPhone"},
                                                             {"email", "contactInfoEmail"},
                                                             {"location_on", "contactInfoAddress"}};
    // These values are shown exactly as written, without translation, under their translated
    // headings.
    const char *values[]
        = {"+1 (555) 014-2280", "hello@quillary.example", "18 Harbour Lane, Port Elm"};
    for (int i = 0; i < 3; ++i) {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(
            roundIcon(QString::fromLatin1(entries[i].first), PortfolioStyle::primaryDark()));
        auto *texts = new QVBoxLayout;
        texts->addWidget(text(tr(entries[i].second), card, 1.0, 0, true));
        texts->addWidget(text(QString::fromLatin1(values[i]), card, 0.7));
        line->addLayout(texts, 1);
        info->addLayout(line);
    }
    info->addSpacing(10); // 30 below the entries, with the column's 20
    info->addWidget(customProject());
    info->addStretch(1);
    row->addLayout(info, 1);
    column->addWidget(card);
    return section;
}

QWidget *footer(bool wide)
{
    auto *section = new QWidget;
    // Unlike the other bands, the footer fills itself with the darker primary through its
    // palette's Window colour.
    section->setAutoFillBackground(true);
    QPalette p = section->palette();
    p.setColor(QPalette::Window, PortfolioStyle::primaryDark());
    section->setPalette(p);
    // On wide windows the four columns get stretches 2, 1, 1 and 2, so the outer columns get twice
    // the width of the link lists.
    auto *row = pair(wide, 30);
    row->setContentsMargins(24, 40, 24, 40);
    section->setLayout(row);
    auto *about = new QVBoxLayout;
    about->setSpacing(0);
    about->addWidget(text(tr("footerTitle"), section, 1.0, 24, true));
    about->addSpacing(10);
    about->addWidget(text(tr("footerSubtitle"), section, 0.7));
    about->addSpacing(20);
    auto *icons = new QHBoxLayout;
    icons->setSpacing(10);
    for (const char *icon : {"close", "link", "camera_alt", "ac_unit"})
        icons->addWidget(roundIcon(QString::fromLatin1(icon), PortfolioStyle::white(0.1)));
    icons->addStretch(1);
    about->addLayout(icons);
    row->addLayout(about, 2);
    // Builds one column of a heading followed by plain labels. The entries are QLabels, not
    // buttons.
    auto links = [section](const char *heading, std::initializer_list<const char *> keys) {
        auto *box = new QVBoxLayout;
        box->addWidget(text(tr(heading), section, 1.0, 18, true));
        for (const char *key : keys)
            box->addWidget(text(tr(key), section, 0.7));
        box->addStretch(1);
        return box;
    };
    row->addLayout(
        links("quickLinks", {"linkHome", "linkResume", "linkServices", "linkWorks", "linkContact"}),
        1);
    row->addLayout(
        links("serviceLinks",
              {"linkWebDesign", "linkDevelopment", "linkUiUx", "linkBranding", "linkSeo"}),
        1);
    auto *news = new QVBoxLayout;
    news->setSpacing(0);
    news->addWidget(text(tr("newsletterTitle"), section, 1.0, 18, true));
    news->addSpacing(10);
    news->addWidget(text(tr("newsletterSubtitle"), section, 0.7));
    news->addSpacing(20);
    auto *newsletter = new TextField(section);
    newsletter->setHintText(tr("newsletterHint"));
    newsletter->setFilled(true);
    // The badge built by sendBadge() becomes the field's trailing icon.
    newsletter->setSuffixIcon(sendBadge());
    news->addWidget(newsletter);
    news->addStretch(1);
    row->addLayout(news, 2);
    return section;
}

} // namespace PortfolioSections
