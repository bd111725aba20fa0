/*
 * Paints a mail row by hand around two child controls: a check box whose clicks do not toggle it,
 * and a star button. layoutParts computes the sender, tag, subject and time rectangles from left
 * to right for the current width. mirrored flips a rectangle for right-to-left layouts, and both
 * the public rect accessors and paintEvent go through it. placeControls positions the two controls
 * the same way. It runs again on resize and on a change of layout direction, so the controls stay
 * in line with the painted text.
 */
#include "ui/screens/email/email_list_item.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

using namespace quillary;

namespace {

constexpr int kPadH = 16;
constexpr int kLeadingGap = 16;
constexpr int kTitleGap = 16;
constexpr int kTagPadH = 8;
constexpr int kTagPadV = 3;
constexpr QRgb kAmber = 0xFFFFC107;
constexpr QRgb kGrey = 0xFF9E9E9E;
constexpr QRgb kTagText = 0xDE000000; // black at 87 %

// A check box that stays unchecked whatever is done to it.
class FixedCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // A click calls nextCheckState to toggle the box; doing nothing here leaves its state
    // unchanged.
    void nextCheckState() override { }
};

// The same font both measures the tag in layoutParts and draws it in paintEvent, so the pill fits
// its text.
QFont tagFont()
{
    QFont f = PaintUtil::font(TextStyleRole::bodySmall);
    f.setPixelSize(12);
    return f;
}

} // namespace

EmailListItem::EmailListItem(const Email &email, QWidget *parent)
    : QWidget(parent)
    , m_email(email)
    , m_check(new FixedCheckBox(this))
    , m_star(new QToolButton(this))
{
    // The fixed vertical policy holds each row at kHeight while its width stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(email.sender + QLatin1String(", ") + email.subject);
    m_check->setAccessibleName(email.subject);
    m_star->setAutoRaise(true);
    // Both states use the filled variant: a starred message gets the star glyph in amber, any
    // other gets star_border in grey.
    m_star->setIcon(
        email.starred ? MaterialIcon::icon(QStringLiteral("star"), MaterialIcon::Variant::filled,
                                           QColor::fromRgba(kAmber))
                      : MaterialIcon::icon(QStringLiteral("star_border"),
                                           MaterialIcon::Variant::filled, QColor::fromRgba(kGrey)));
    CatalogueName::setName(m_star,
                           email.starred ? QStringLiteral("a11y.email.starred")
                                         : QStringLiteral("a11y.email.star"));
}

QSize EmailListItem::sizeHint() const
{
    return {600, kHeight};
}

QSize EmailListItem::minimumSizeHint() const
{
    return {200, kHeight};
}

QFont EmailListItem::emphasisFont() const
{
    QFont f = PaintUtil::font(TextStyleRole::bodyLarge);
    // This one font measures and draws the sender, the subject head and the time, so the computed
    // widths match what is painted.
    f.setBold(!m_email.read);
    return f;
}

QColor EmailListItem::background() const
{
    const ThemeColorScheme &scheme = Theme::current().colorScheme;
    // Read messages sit on surfaceBright, unread ones on surface.
    return m_email.read ? scheme.surfaceBright().toQColor() : scheme.surface().toQColor();
}

EmailListItem::Parts EmailListItem::layoutParts() const
{
    Parts parts;
    // The controls' widths come from their size hints, the same values placeControls uses, so the
    // text starts one gap after the star.
    const qreal leadingEnd = kPadH + m_check->sizeHint().width() + m_star->sizeHint().width();
    const qreal left = leadingEnd + kLeadingGap;
    const QFontMetricsF fm(emphasisFont());
    const qreal timeWidth = fm.horizontalAdvance(m_email.time);
    const qreal right = width() - kPadH;
    // The time sits flush against the end padding and is exactly as wide as its text in the
    // emphasis font.
    parts.time = QRectF(right - timeWidth, 0, timeWidth, height());
    const qreal titleRight = parts.time.left() - kLeadingGap;

    qreal tagWidth = 0;
    if (m_email.label) {
        const QFontMetricsF tm(tagFont());
        tagWidth = tm.horizontalAdvance(m_email.label->name) + 2 * kTagPadH;
    }
    // The sender and the subject share what the tag and the gap leave, two parts to six.
    const qreal free = std::max(0.0, titleRight - left - tagWidth - kTitleGap);
    // Example: at width 600, with a check box 20 and a star 30 wide and a time 40 wide, left is 82
    // and the time starts at 544, so titleRight is 528. With no tag, free = 528 - 82 - 16 = 430,
    // giving a sender 107.5 wide and a subject 322.5 wide. On a row too narrow, max clamps both
    // widths to zero.
    const qreal senderWidth = free * 2 / 8;
    parts.sender = QRectF(left, 0, senderWidth, height());
    if (m_email.label) {
        const qreal tagHeight = QFontMetricsF(tagFont()).height() + 2 * kTagPadV;
        // The tag starts where the sender ends and is centred vertically. Without a label,
        // parts.tag stays a default null rect.
        parts.tag = QRectF(parts.sender.right(), (height() - tagHeight) / 2, tagWidth, tagHeight);
    }
    parts.subject = QRectF(parts.sender.right() + tagWidth + kTitleGap, 0, free * 6 / 8, height());
    return parts;
}

QRectF EmailListItem::mirrored(QRectF rect) const
{
    // Reflects the rect about the row's centre: in a row 600 wide, a rect spanning 16 to 36 moves
    // to 564 to 584.
    if (layoutDirection() == Qt::RightToLeft)
        rect.moveLeft(width() - rect.right());
    return rect;
}

QRectF EmailListItem::senderRect() const
{
    return mirrored(layoutParts().sender);
}

QRectF EmailListItem::tagRect() const
{
    const QRectF tag = layoutParts().tag;
    // A null tag is returned untouched, so it stays at the origin instead of being moved to x =
    // width.
    return tag.isNull() ? tag : mirrored(tag);
}

QRectF EmailListItem::subjectRect() const
{
    return mirrored(layoutParts().subject);
}

QRectF EmailListItem::timeRect() const
{
    return mirrored(layoutParts().time);
}

void EmailListItem::placeControls()
{
    const QSize check = m_check->sizeHint();
    const QSize star = m_star->sizeHint();
    // Both controls are centred vertically, with the star starting at the check box's right edge.
    // Their rects are mirrored like the painted parts.
    const QRectF checkRect(kPadH, (height() - check.height()) / 2.0, check.width(), check.height());
    const QRectF starRect(checkRect.right(), (height() - star.height()) / 2.0, star.width(),
                          star.height());
    m_check->setGeometry(mirrored(checkRect).toRect());
    m_star->setGeometry(mirrored(starRect).toRect());
}

void EmailListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void EmailListItem::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // In right-to-left layouts the controls' positions depend on the direction, so a direction
    // change without a resize must still move them.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeControls();
}

void EmailListItem::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), background());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute makes Left and Right mean the physical sides, so the side chosen from rtl is
    // not reversed again by Qt.
    const int align = Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const QFont emphasis = emphasisFont();
    const QFontMetricsF fm(emphasis);
    const QColor text = theme.colorScheme.onSurface().toQColor();

    painter.setFont(emphasis);
    painter.setPen(text);
    const QRectF sender = senderRect();
    PaintUtil::drawText(painter, sender, align,
                        fm.elidedText(m_email.sender, Qt::ElideRight, sender.width()));

    if (m_email.label) {
        const QRectF tag = tagRect();
        QPainterPath path;
        path.addRoundedRect(tag, 4, 4);
        painter.fillPath(path, QColor::fromRgba(m_email.label->color));
        painter.setFont(tagFont());
        painter.setPen(QColor::fromRgba(kTagText));
        PaintUtil::drawText(painter, tag, Qt::AlignCenter, m_email.label->name);
    }

    // The subject in the message's weight, then the preview in grey, cut together at the end.
    const QRectF subject = subjectRect();
    const QString head = m_email.subject + QLatin1Char(' ');
    // The head is the subject plus a space, capped at the subject rect's width.
    const qreal headWidth = std::min(fm.horizontalAdvance(head), subject.width());
    painter.setFont(emphasis);
    painter.setPen(text);
    QRectF headRect(subject.left(), 0, headWidth, height());
    // The head is elided against the full subject width. If anything was cut, shownHead differs
    // from head and no preview is drawn.
    const QString shownHead = fm.elidedText(head, Qt::ElideRight, subject.width());
    if (rtl)
        headRect.moveLeft(subject.right() - headWidth);
    PaintUtil::drawText(painter, headRect, align, shownHead);
    const qreal rest = subject.width() - headWidth;
    // Example: a subject rect 322 wide and a head 120 wide leave 202 for the preview, drawn in
    // normal weight and elided on its own.
    if (shownHead == head && rest > 0) {
        QFont previewFont = emphasis;
        previewFont.setBold(false);
        const QFontMetricsF pm(previewFont);
        painter.setFont(previewFont);
        painter.setPen(QColor::fromRgba(kGrey));
        QRectF previewRect(headRect.right(), 0, rest, height());
        if (rtl)
            previewRect.moveLeft(subject.left());
        PaintUtil::drawText(painter, previewRect, align,
                            pm.elidedText(m_email.preview, Qt::ElideRight, rest));
    }

    // Font and pen are reset because the tag and the preview may have changed them.
    painter.setFont(emphasis);
    painter.setPen(text);
    PaintUtil::drawText(painter, timeRect(), align, m_email.time);
}
