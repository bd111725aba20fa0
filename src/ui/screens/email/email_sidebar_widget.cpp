/*
 * Builds the mail sidebar as a scrolling column on a box painted in the surface colour. From top
 * to bottom: a padded compose button, one EmailTile per kFolders entry, a divider, a padded bold
 * heading, one EmailTile with a drawn dot per kLabels entry, and a trailing stretch. A folder's
 * selected flag sets its tile's text colour, its boldness and whether it gets a background. The
 * folder icon is painted in the tile's current text colour. Every title is looked up through
 * trKey.
 */
#include "ui/screens/email/email_sidebar_widget.h"

#include "core/localization.h"
#include "ui/screens/email/email_tile.h"
#include "ui/style/component_look.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/single_page/solid_button.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {

// One folder row: the icon name, whether to use the outlined variant, the translation key, the
// count text drawn at the end (empty for none) and whether the row is drawn as selected.
struct Folder
{
    const char *icon;
    bool outlined;
    const char *key;
    const char *count;
    bool selected;
};

// Only the inbox is marked selected, and only the inbox has a count.
constexpr Folder kFolders[] = {
    {"inbox", false, "emailApp.inbox", "(18)", true},
    {"star_border", false, "emailApp.starred", "", false},
    {"bookmark_border", false, "emailApp.important", "", false},
    {"drafts", true, "emailApp.draft", "", false},
    {"send", true, "emailApp.sent", "", false},
    {"delete_outline", false, "emailApp.trash", "", false},
};

struct MailLabel
{
    QRgb color;
    const char *key;
};

// Each label pairs its dot colour with its translation key.
constexpr MailLabel kLabels[] = {
    {0xFF03A9F4, "emailApp.label_theme_support"}, {0xFFFF9800, "emailApp.label_freelance"},
    {0xFF2196F3, "emailApp.label_social"},        {0xFFF44336, "emailApp.label_friends"},
    {0xFF4CAF50, "emailApp.label_family"},
};

// The sidebar's own box on the surface colour.
class SidebarBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Reads the current theme on every paint rather than storing a colour.
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Theme::current().colorScheme.surface().toQColor());
    }
};

} // namespace

EmailSidebarWidget::EmailSidebarWidget(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *box = new SidebarBox;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *compose = new SolidButton(trKey("emailApp.compose"), box);
    // A raised button on the primary container colour: its text and corners keep the raised
    // button's own colour and radius.
    compose->setColors(
        [] { return Theme::current().colorScheme.primaryContainer().toQColor(); },
        [] { return buttonLook(Theme::current(), Material::ButtonKind::elevated, {}).foreground; });
    compose->setPadding(16, 16);
    compose->setRadius(
        [] { return buttonTheme(Theme::current(), Material::ButtonKind::elevated).radius; });
    compose->setElevation(1);
    compose->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *composeRow = new QVBoxLayout;
    composeRow->setContentsMargins(16, 16, 16, 16);
    composeRow->addWidget(compose);
    column->addLayout(composeRow);

    // The filled variant is used unless the entry sets outlined.
    for (const Folder &f : kFolders) {
        const QIcon icon = MaterialIcon::icon(QString::fromLatin1(f.icon),
                                              f.outlined ? MaterialIcon::Variant::outlined
                                                         : MaterialIcon::Variant::filled);
        column->addWidget(
            buildNavItem(icon, trKey(f.key), QString::fromLatin1(f.count), f.selected));
    }

    auto *divider = new MaterialDivider(Qt::Horizontal, box);
    // Indented 16 pixels at each end, the same as the 16-pixel margins around the button and the
    // heading.
    divider->setIndent(16, 16);
    column->addWidget(divider);

    auto *heading = new ThemedLabel(trKey("emailApp.labels"), TextStyleRole::bodyLarge, box);
    heading->setBold(true);
    auto *headingRow = new QVBoxLayout;
    headingRow->setContentsMargins(16, 16, 16, 16);
    headingRow->addWidget(heading);
    column->addLayout(headingRow);

    for (const MailLabel &l : kLabels)
        column->addWidget(buildLabelItem(l.color, trKey(l.key)));
    column->addStretch(1);
    setWidget(box);
}

QColor EmailSidebarWidget::selectedBackground(const ThemeData &theme)
{
    return QColor::fromRgba(theme.colorScheme.isDark() ? kSelectedBackgroundDark
                                                       : kSelectedBackground);
}

QWidget *EmailSidebarWidget::buildNavItem(const QIcon &icon, const QString &title,
                                          const QString &count, bool selected)
{
    auto *tile = new EmailTile(title);
    // selected is captured by value, and the colour is resolved from the theme passed in at each
    // call: onPrimaryContainer when selected, onSecondaryContainer otherwise.
    tile->setTextColor([selected](const ThemeData &t) {
        return selected ? t.colorScheme.onPrimaryContainer().toQColor()
                        : t.colorScheme.onSecondaryContainer().toQColor();
    });
    // The icon is drawn in tile->textColor(), so it follows the same selected rule as the title.
    tile->setLeading([tile, icon](QPainter &painter, const QRectF &rect) {
        PaintUtil::drawIcon(painter, rect, icon, tile->textColor(), true);
    });
    tile->setTrailing(count);
    tile->setTitleBold(selected);
    // Unselected tiles get no background function, and EmailTile fills nothing behind them.
    if (selected)
        tile->setBackground(&EmailSidebarWidget::selectedBackground);
    return tile;
}

QWidget *EmailSidebarWidget::buildLabelItem(QRgb color, const QString &title)
{
    auto *tile = new EmailTile(title);
    // Draws two concentric discs centred in the leading rect: one 16 pixels across in the label
    // colour at 30% alpha, then a solid one 12 pixels across on top.
    tile->setLeading([color](QPainter &painter, const QRectF &rect) {
        QColor halo = QColor::fromRgba(color);
        halo.setAlphaF(0.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(rect.center(), 8, 8);
        painter.setBrush(QColor::fromRgba(color));
        painter.drawEllipse(rect.center(), 6, 6);
    });
    return tile;
}
