/*
 * Builds one project card from a copied ProjectGridItem. The constructor stacks a header, a status
 * chip, two info rows, the assignees and a progress block, each made once by its own builder from
 * m_item. The card paints its own rounded surface and, when focus came by keyboard, a focus ring
 * over it. retranslate rebuilds the accessible description from m_item at construction and on
 * every locale change.
 */
#include "ui/screens/project/project_grid_card.h"

#include "core/localization.h"
#include "ui/screens/project/avatar_stack.h"
#include "ui/screens/project/rounded_progress_bar.h"
#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/elided_label.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr QRgb kGrey = 0xFF9E9E9E;

// Renders the icon once as a pixmap at the parent's device pixel ratio, so it is sharp on
// high-density screens; the label is fixed to the icon's logical size.
QLabel *iconLabel(const QString &name, int size, const QColor &color, QWidget *parent,
                  MaterialIcon::Variant variant = MaterialIcon::Variant::filled)
{
    auto *label = new QLabel(parent);
    label->setPixmap(MaterialIcon::pixmap(name, size, color, parent->devicePixelRatioF(), variant));
    label->setFixedSize(size, size);
    return label;
}

// A 12-pixel caption whose colour callback ignores the theme it is given, so light and dark themes
// both get kGrey.
ThemedLabel *greyText(const QString &text, QWidget *parent)
{
    auto *label = new ElidedLabel(text, TextStyleRole::bodySmall, parent);
    label->setPixelSize(12);
    label->setColor([](const quillary::ThemeData &) { return QColor::fromRgba(kGrey); });
    return label;
}

// A rounded box behind a child: the icon box and the status chip.
class TintBox : public QWidget
{
public:
    TintBox(const QColor &color, qreal radius, QWidget *parent)
        : QWidget(parent)
        , m_color(color)
        , m_radius(radius)
    { }

protected:
    // Fills the whole widget with m_color as a pen-less rounded rect; the box's children are drawn
    // on top of it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_color;
    qreal m_radius;
};
} // namespace

ProjectGridCard::ProjectGridCard(const ProjectGridItem &item, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
{
    // StrongFocus lets both Tab and a click stop on the card, which the focus ring in paintEvent
    // depends on.
    setFocusPolicy(Qt::StrongFocus);
    AccessibleState::setRole(this, QAccessible::ListItem);
    setAccessibleName(item.title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // Header, chip and info rows get stretch 0 and keep their natural height; the last two blocks
    // get stretch 1 each, so extra height is split evenly between them.
    column->addWidget(_buildHeader());
    // Leading alignment keeps the fixed-size chip at its own width at the start of the line (the
    // right edge in right-to-left layouts).
    column->addWidget(_buildStatusTag(), 0, Qt::AlignLeading);
    column->addWidget(_buildInfoRow1());
    column->addWidget(_buildInfoRow2());
    column->addWidget(_buildTeamMembers(), 1);
    column->addWidget(_buildProgressBar(), 1);
    retranslate();
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ProjectGridCard::retranslate);
}

void ProjectGridCard::retranslate()
{
    // The facts are joined with ". " so a screen reader pauses between them; for 18 done of 60,
    // the task key gets "18" and "60". The Files and Comments phrases are fixed literals, unlike
    // the keyed ones.
    setAccessibleDescription(QStringList {
        m_item.status, m_item.updateNote,
        trKey("project.tasks",
              {QString::number(m_item.tasksDone), QString::number(m_item.tasksTotal)}),
        QStringLiteral("%1 Files").arg(m_item.files),
        QStringLiteral("%1 Comments").arg(m_item.comments), trKey("project.due", {m_item.dueDate}),
        trKey("project.assignees", {QString::number(m_item.assignees.size())}),
        trKey("project.progress", {QString::number(progressPercent(m_item.progress))})}
                                 .join(QStringLiteral(". ")));
}

QWidget *ProjectGridCard::_buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The icon tile: the icon colour at 10 % alpha behind the icon at full colour; 12 padding on
    // each side of the 24 icon makes a 48-square tile.
    auto *box = new TintBox(PaintUtil::withAlpha(m_item.iconColor, 0.1), 8, header);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 12, 12, 12);
    boxLayout->addWidget(
        iconLabel(m_item.icon, 24, m_item.iconColor, box, MaterialIcon::Variant::outlined));
    // Top-aligned so a taller text column neither stretches nor centres the tile.
    row->addWidget(box, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new ElidedLabel(m_item.title, TextStyleRole::titleMedium, header));
    texts->addWidget(new ElidedLabel(m_item.updateNote, TextStyleRole::bodySmall, header));
    // The text column takes stretch 1, so it gets the width the two fixed-size icons leave.
    row->addLayout(texts, 1);
    // This icon is only a drawn label; nothing here gives it a click handler.
    row->addWidget(iconLabel(QStringLiteral("more_horiz"), 24, QColor::fromRgba(kGrey), header), 0,
                   Qt::AlignTop);
    return header;
}

QWidget *ProjectGridCard::_buildStatusTag()
{
    // The chip is filled with the full status colour, so its label is drawn white whatever the
    // theme.
    auto *chip = new TintBox(m_item.statusColor, 8, this);
    auto *layout = new QHBoxLayout(chip);
    layout->setContentsMargins(8, 4, 8, 4);
    auto *text = new ThemedLabel(m_item.status, TextStyleRole::titleSmall, chip);
    text->setColor([](const quillary::ThemeData &) { return QColor(Qt::white); });
    layout->addWidget(text);
    // Fixed in both directions so the chip stays the size of its label instead of filling the row.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

// One icon and caption pair of an info row: a 16 icon in kGrey, then the grey caption, 8 apart.
QWidget *ProjectGridCard::_buildInfoItem(const QString &icon, const QString &text)
{
    auto *item = new QWidget(this);
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(iconLabel(icon, 16, QColor::fromRgba(kGrey), item));
    row->addWidget(greyText(text, item));
    return item;
}

QWidget *ProjectGridCard::_buildInfoRow1()
{
    auto *info = new QWidget(this);
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Done over total, e.g. 18 and 60 show as "18/60".
    row->addWidget(
        _buildInfoItem(QStringLiteral("list"),
                       QStringLiteral("%1/%2").arg(m_item.tasksDone).arg(m_item.tasksTotal)));
    row->addWidget(_buildInfoItem(QStringLiteral("attach_file"),
                                  QStringLiteral("%1 Files").arg(m_item.files)));
    // The trailing stretch packs the items at the leading edge rather than spreading them across
    // the row.
    row->addStretch(1);
    return info;
}

QWidget *ProjectGridCard::_buildInfoRow2()
{
    auto *info = new QWidget(this);
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(_buildInfoItem(QStringLiteral("chat_bubble_outline"),
                                  QStringLiteral("%1 Comments").arg(m_item.comments)));
    row->addWidget(_buildInfoItem(QStringLiteral("calendar_today"), m_item.dueDate));
    row->addStretch(1);
    return info;
}

QWidget *ProjectGridCard::_buildTeamMembers()
{
    auto *box = new QWidget(this);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AvatarStack(m_item.assignees, 22, 22, box), 0,
                      Qt::AlignLeading | Qt::AlignVCenter);
    // The stretch keeps the avatar stack at its own width at the start of the row.
    layout->addStretch(1);
    return box;
}

QWidget *ProjectGridCard::_buildProgressBar()
{
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The leading stretch pushes the label row and the bar to the bottom of whatever height the
    // block's stretch factor gives it.
    column->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addWidget(greyText(QStringLiteral("Progress"), block));
    row->addStretch(1);
    // Uses the same progressPercent value as the accessible description, so the shown and spoken
    // percentages agree.
    auto *percent = new ThemedLabel(QString::number(progressPercent(m_item.progress)) + u'%',
                                    TextStyleRole::bodySmall, block);
    percent->setPixelSize(12);
    percent->setBold(true);
    percent->setObjectName(QStringLiteral("progressPercent"));
    row->addWidget(percent);
    column->addLayout(row);
    // The bar takes the status colour, so it matches the chip above.
    column->addWidget(new RoundedProgressBar(m_item.progress, m_item.statusColor, 8, block));
    return block;
}

void ProjectGridCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The card colour is read from the current theme at each paint, so a theme change shows on the
    // next repaint.
    painter.setBrush(Theme::current().cardColor.toQColor());
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    QStyleOption option;
    option.initFrom(this);
    // The ring is inset by 2 with radius 10 (12 − 2), so it follows the card's rounded corners
    // just inside its edge.
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, QRectF(rect()).adjusted(2, 2, -2, -2), 10, QRectF(rect()),
                         PaintUtil::scheme(Theme::current(), quillary::SchemeColor::secondary));
}
