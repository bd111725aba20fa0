/*
 * Lays out and paints one toast card inside a widget that is larger than the card face by
 * shadowMargins. Every part's rectangle is derived from faceRect and mirrored by logical() for
 * right-to-left layouts. wrapTitle is used both for sizing (faceHeightForWidth, which setFaceWidth
 * uses) and for painting, so the height and the drawn text agree for the same font, width and
 * direction. paintEvent draws the card under the motion's opacity. The mouse handlers pause the
 * motion while the pointer is over the card and emit closeRequested when a left click both starts
 * and ends on the close button.
 */
#include "ui/widgets/toast/toast_card.h"

#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/toast/toast_blur.h"
#include "ui/widgets/toast/toast_icon.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

namespace {

// All sizes are in logical pixels. From the start edge, a row holds padStart, the icon, iconGap,
// the text, textCloseGap, the close button and then padEnd.
constexpr int radius = 12;
constexpr int padStart = 16;
constexpr int iconSize = 24;
constexpr int iconGap = 12;
constexpr int closeSize = 28;
constexpr int closeGlyph = 16;
constexpr int padEnd = 10;
constexpr int textCloseGap = 6;
constexpr int padVertical = 16;
constexpr int progressHeight = 3;
constexpr int maxLines = 3;
// shadowBlur is also the margin around the face, and shadowOffset moves the shadow down, so the
// margins come out as 14 on each side, 9 on top and 19 at the bottom.
constexpr int shadowBlur = 14;
constexpr int shadowOffset = 5;

// The title broken into at most `maxLines` lines of `width`, the last one elided if needed.
QStringList wrapTitle(const QString &title, const QFont &font, int width,
                      Qt::LayoutDirection direction)
{
    QStringList lines;
    QTextLayout layout(title, font);
    QTextOption option;
    option.setTextDirection(direction);
    // This wrap mode lets a word longer than the width break mid-word instead of overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // On the last allowed line (the third), all remaining text is put into that line and
        // elided. simplified() turns the line breaks in that text into single spaces.
        if (lines.size() == maxLines - 1) {
            lines << QFontMetrics(font).elidedText(title.mid(line.textStart()).simplified(),
                                                   Qt::ElideRight, width);
            break;
        }
        // Trimming drops the spaces that the line breaks fall on.
        lines << title.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

ToastCard::ToastCard(const ToastOptions &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
    , m_motion(options.displayMs)
{
    // A translucent background lets the shadow margins show the window underneath.
    // ShowWithoutActivating keeps the focus where it was.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    AccessibleState::setRole(this, QAccessible::Notification);
    setAccessibleName(options.title);
    CatalogueName::setDescription(
        this, QStringLiteral("a11y.toasts.") + QLatin1String(toastKind(options.type).name));
}

ToastColors ToastCard::colors() const
{
    return toastColors(m_options.type, m_options.style, palette(), m_options.applyBlurEffect);
}

QMargins ToastCard::shadowMargins()
{
    return {shadowBlur, shadowBlur - shadowOffset, shadowBlur, shadowBlur + shadowOffset};
}

QFont ToastCard::titleFont() const
{
    QFont f = font();
    f.setWeight(QFont::Medium);
    return f;
}

int ToastCard::faceHeightForWidth(int width) const
{
    // The space left for the title text: a 360 px face leaves 360 − 52 − 44 = 264 px.
    const int textWidth
        = width - (padStart + iconSize + iconGap) - (textCloseGap + closeSize + padEnd);
    const QFont font = titleFont();
    // An empty title still counts as one line.
    const int lines = std::max<int>(
        1, wrapTitle(m_options.title, font, std::max(textWidth, 1), layoutDirection()).size());
    const int textHeight = lines * QFontMetrics(font).lineSpacing();
    // For example, two lines with a lineSpacing of 20 give 40, which beats the icon's 24, so the
    // face height is 40 + 32 = 72.
    return std::max(iconSize, textHeight) + 2 * padVertical;
}

void ToastCard::setFaceWidth(int width)
{
    const QMargins m = shadowMargins();
    resize(width + m.left() + m.right(), faceHeightForWidth(width) + m.top() + m.bottom());
}

QRect ToastCard::faceRect() const
{
    return rect().marginsRemoved(shadowMargins());
}

QRect ToastCard::logical(const QRect &r) const
{
    // Mirrors `r` horizontally within the widget rect. The left and right margins are equal, so
    // the face itself stays in place.
    return QStyle::visualRect(layoutDirection(), rect(), r);
}

QRect ToastCard::iconRect() const
{
    const QRect face = faceRect();
    // QRect::center() rounds toward the top. For a face with top 9 and height 56, the centre is 36
    // and the icon spans rows 25 to 48, which leaves 16 px above and below.
    return logical(
        QRect(face.left() + padStart, face.center().y() - iconSize / 2 + 1, iconSize, iconSize));
}

QRect ToastCard::closeButtonRect() const
{
    const QRect face = faceRect();
    // `right() + 1` is the exclusive right edge of the face.
    return logical(QRect(face.right() + 1 - padEnd - closeSize,
                         face.center().y() - closeSize / 2 + 1, closeSize, closeSize));
}

QRect ToastCard::textRect() const
{
    const QRect face = faceRect();
    const int left = face.left() + padStart + iconSize + iconGap;
    const int right = face.right() + 1 - padEnd - closeSize - textCloseGap;
    // The text box reaches 2 px into the vertical padding on each side.
    return logical(QRect(left, face.top() + padVertical - 2, right - left,
                         face.height() - 2 * padVertical + 4));
}

QRect ToastCard::progressRect() const
{
    const QRect face = faceRect();
    // The progress bar stays unmirrored here; paintEvent mirrors only its filled part.
    return QRect(face.left(), face.bottom() + 1 - progressHeight, face.width(), progressHeight);
}

void ToastCard::setBackdrop(const QImage &image, const QRect &region)
{
    m_backdrop = image;
    m_backdropRegion = region;
    update();
}

void ToastCard::paintShadow(QPainter &painter, const QPainterPath &face)
{
    const QRect faceBox = faceRect();
    const qreal dpr = devicePixelRatioF();
    // The blurred shadow is rebuilt only when the face size or the device pixel ratio changes,
    // because blurring costs a pass over every pixel.
    if (m_shadow.isNull() || m_shadowFace != faceBox.size()
        || !qFuzzyCompare(m_shadow.devicePixelRatio(), dpr)) {
        m_shadow = ToastBlur::roundedShadow(faceBox.size(), radius, shadowBlur,
                                            QColor(0, 0, 0, 255), dpr);
        m_shadowFace = faceBox.size();
    }
    const bool dark = palette().color(QPalette::Base).lightnessF() < 0.35;
    painter.save();
    // Keep the shadow from darkening a see-through card from below.
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    // Clips painting to everything outside the rounded face.
    painter.setClipPath(outside.subtracted(face));
    painter.setOpacity(painter.opacity() * (dark ? 0.55 : 0.2));
    // Puts the shadow image's top-left at face − blur, moved down by the offset, which matches the
    // padding roundedShadow adds.
    painter.drawImage(
        QPointF(faceBox.left() - shadowBlur, faceBox.top() - shadowBlur + shadowOffset), m_shadow);
    painter.restore();
}

void ToastCard::paintBackdrop(QPainter &painter, const QRect &face)
{
    const QRectF inParent = QRectF(face.translated(pos()));
    // scale is backdrop pixels per parent unit. For example, an 800 px image covering a 400 px
    // region gives 2, and the face, mapped into parent coordinates, selects the matching source
    // rect.
    const qreal scale = m_backdrop.width() / qreal(std::max(1, m_backdropRegion.width()));
    const QRectF source((inParent.x() - m_backdropRegion.x()) * scale,
                        (inParent.y() - m_backdropRegion.y()) * scale, inParent.width() * scale,
                        inParent.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(face), m_backdrop, source);
}

void ToastCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything painted later is multiplied by the motion's opacity, and the shadow is multiplied
    // again by its own factor.
    p.setOpacity(m_motion.opacity());
    const ToastColors c = colors();
    const QRect face = faceRect();
    QPainterPath facePath;
    facePath.addRoundedRect(QRectF(face), radius, radius);

    paintShadow(p, facePath);

    p.save();
    p.setClipPath(facePath);
    // The backdrop is drawn first, and the background fill, translucent in the blurred styles, is
    // laid over it.
    if (hasBackdrop())
        paintBackdrop(p, face);
    p.fillRect(face, c.background);
    const QRect bar = progressRect();
    p.fillRect(bar, c.progressTrack);
    // The filled width follows the remaining time. A 300 px bar with 0.4 left fills 120 px, and
    // logical() anchors that fill at the right edge in right-to-left layouts.
    const int left = qRound(bar.width() * std::clamp<qreal>(m_motion.remaining(), 0, 1));
    p.fillRect(logical(QRect(bar.left(), bar.top(), left, bar.height())), c.progress);
    p.restore();

    if (c.border.alpha() > 0) {
        p.setPen(QPen(c.border, 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the 1 px stroke fully inside the face.
        p.drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }

    ToastIcon::paint(p, iconRect(), toastKind(m_options.type).glyph, c.iconDisc, c.iconGlyph);

    p.setFont(titleFont());
    p.setPen(c.text);
    p.setLayoutDirection(layoutDirection()); // the paragraph runs in the window's direction
    const QRect text = textRect();
    // In right-to-left layouts, visualAlignment turns AlignLeft into AlignRight.
    p.drawText(text, QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter,
               wrapTitle(m_options.title, p.font(), text.width(), layoutDirection())
                   .join(QLatin1Char('\n')));

    const QRect close = closeButtonRect();
    if (m_closeHovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.closeHover);
        p.drawEllipse(close);
    }
    const QRectF glyph(QPointF(0, 0), QSizeF(closeGlyph, closeGlyph));
    // Centres the 16-unit glyph box on the 28 px close button.
    ToastIcon::paintClose(p, glyph.translated(QRectF(close).center() - glyph.center()), c.close);
}

void ToastCard::setCloseHovered(bool hovered)
{
    // Returning early avoids resetting the cursor and repainting on every mouse move.
    if (m_closeHovered == hovered)
        return;
    m_closeHovered = hovered;
    setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update(closeButtonRect());
}

void ToastCard::enterEvent(QEnterEvent *event)
{
    // Hovering pauses the countdown, and leaveEvent resumes it.
    m_motion.setPaused(true);
    setCloseHovered(closeButtonRect().contains(event->position().toPoint()));
}

void ToastCard::leaveEvent(QEvent *)
{
    m_motion.setPaused(false);
    // Clearing the press means a press that leaves the card can no longer complete a click.
    m_closePressed = false;
    setCloseHovered(false);
}

void ToastCard::mouseMoveEvent(QMouseEvent *event)
{
    setCloseHovered(closeButtonRect().contains(event->position().toPoint()));
}

void ToastCard::mousePressEvent(QMouseEvent *event)
{
    // Only a left press inside the close button arms a click.
    m_closePressed = event->button() == Qt::LeftButton
        && closeButtonRect().contains(event->position().toPoint());
}

void ToastCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both the press and the release to land inside the close button.
    const bool clicked = m_closePressed && event->button() == Qt::LeftButton
        && closeButtonRect().contains(event->position().toPoint());
    m_closePressed = false;
    if (clicked)
        emit closeRequested(this);
}

void ToastCard::changeEvent(QEvent *event)
{
    // A new font changes the wrapped title height, so the signal lets the card be resized and laid
    // out again.
    if (event->type() == QEvent::FontChange)
        emit metricsChanged();
    // Colours and mirrored rects are computed on each paint, so a repaint is enough here.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
