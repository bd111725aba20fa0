/*
 * Builds the Quick Transfer card body: a horizontally scrolling row of avatars ending in the add
 * button, a "To" line with the chosen-contact chip, and the amount entry beside the filled
 * Transfer button. Small private widgets paint the tinted chip, the round add button and the
 * outlined entry. The constructor assembles them in a column with margins of 16 and hands it to
 * HeaderCard with setChild. The only later work is changeEvent, which keeps the Transfer arrow
 * matched to the layout direction.
 */
#include "ui/screens/crypto_dashboard/quick_transfer.h"

#include "ui/screens/crypto_dashboard/crypto_data.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/picture_avatar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

using quillary::TextStyleRole;

namespace {

// The contact strip's fixed height, equal to the avatar diameter of 2 × kAvatarRadius.
constexpr int kRowHeight = 40;
constexpr int kAvatarRadius = 20;
constexpr auto kFirstName = "Elena";
constexpr int kAmountMinWidth = 64;

QColor blue()
{
    return QColor::fromRgba(MaterialColors::blue);
}

// A box tinted with blue at 10 %, fully rounded: the add button and the chosen contact.
class TintedBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PaintUtil::withAlpha(blue(), 0.1));
        // Using half the height for both radii makes the ends full semicircles, so a chip 40 high
        // is a capsule.
        const qreal r = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), r, r);
    }
};

// The round add button of the contact row; it does nothing.
class AddContactButton : public QAbstractButton
{
public:
    explicit AddContactButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        CatalogueName::setName(this, QStringLiteral("a11y.crypto.addContact"));
        setFixedSize(2 * kAvatarRadius, 2 * kAvatarRadius);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Hover deepens the tint from 10 % to 18 %. The icon inset of 10 leaves a 20×20 glyph
        // inside the 40×40 circle.
        painter.setBrush(PaintUtil::withAlpha(blue(), underMouse() ? 0.18 : 0.1));
        painter.drawEllipse(QRectF(rect()));
        MaterialIcon::paint(painter, QRectF(rect()).adjusted(10, 10, -10, -10),
                            QStringLiteral("add"), blue());
    }
};

QWidget *contactRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    for (const char *name : {"avatars/avatar-1", "avatars/avatar-2", "avatars/avatar-3"})
        layout->addWidget(new PictureAvatar(QString::fromLatin1(name), kAvatarRadius, row));
    layout->addWidget(new AddContactButton(row));
    layout->addStretch(1);
    // The row sits in a scroll area with both scroll bars off, so it can overflow sideways without
    // a bar taking height. widgetResizable lets the row fill the viewport, and the trailing
    // stretch keeps the avatars at the start.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(kRowHeight);
    // Both the viewport and the row stay transparent, so the card's own background shows behind
    // the avatars.
    scroll->viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    return scroll;
}

QWidget *chosenContact()
{
    auto *chip = new TintedBox;
    auto *layout = new QHBoxLayout(chip);
    // There is no left margin, so the avatar fills the chip's rounded left end; 16 on the right
    // keeps the name clear of the rounded right end.
    layout->setContentsMargins(0, 0, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(new PictureAvatar(QStringLiteral("avatars/avatar-4"), kAvatarRadius, chip));
    auto *name = new ThemedLabel(QString::fromLatin1(kFirstName), TextStyleRole::titleSmall, chip);
    name->setBold(true);
    layout->addWidget(name);
    return chip;
}

// The amount entry: rounded by 10 with a light grey border.
class RoundedEntry : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(
                PaintUtil::scheme(Theme::current(), quillary::SchemeColor::outlineVariant), 1));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset makes the 1-pixel pen land on whole pixels instead of blurring
            // across two.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        }
        QLineEdit::paintEvent(event);
    }
};

QString forwardArrow(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("arrow_back")
                                        : QStringLiteral("arrow_forward");
}

} // namespace

QuickTransfer::QuickTransfer(QWidget *parent)
    : HeaderCard(parent)
{
    setTitle(QStringLiteral("Quick Transfer"));
    setSubtitle(QStringLiteral("The History of Converters"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(contactRow());
    column->addSpacing(24);

    auto *to = new QHBoxLayout;
    to->setSpacing(12);
    to->addWidget(new ThemedLabel(QStringLiteral("To"), TextStyleRole::titleMedium));
    to->addWidget(chosenContact());
    to->addStretch(1);
    column->addLayout(to);
    column->addSpacing(24);

    column->addWidget(new ThemedLabel(QStringLiteral("Amount"), TextStyleRole::titleMedium));
    column->addSpacing(8);
    auto *amountRow = new QHBoxLayout;
    amountRow->setSpacing(8);
    m_amount = new RoundedEntry(QStringLiteral("$1000"), body);
    // The native frame is off so only RoundedEntry's border shows. The 10-pixel text margins keep
    // the text clear of its rounded corners.
    m_amount->setFrame(false);
    m_amount->setTextMargins(10, 0, 10, 0);
    m_amount->setFixedHeight(40);
    // Narrow enough for the panel to keep to its quarter of a desktop page 1000 wide.
    m_amount->setMinimumWidth(kAmountMinWidth);
    CatalogueName::setName(m_amount, QStringLiteral("a11y.crypto.amount"));
    amountRow->addWidget(m_amount, 1);
    m_transfer = new QPushButton(QStringLiteral("Transfer"), body);
    Material::setButtonKind(m_transfer, Material::ButtonKind::filled);
    // The icon is set here for the starting direction, because changeEvent only reacts to later
    // changes.
    m_transfer->setIcon(MaterialIcon::icon(forwardArrow(layoutDirection())));
    amountRow->addWidget(m_transfer);
    column->addLayout(amountRow);
    setChild(body);
}

void QuickTransfer::changeEvent(QEvent *event)
{
    // Only LayoutDirectionChange matters here; every other change is left to HeaderCard.
    HeaderCard::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        m_transfer->setIcon(MaterialIcon::icon(forwardArrow(layoutDirection())));
}
